// Easing curves for the small animations of the user interface (panels that
// slide or grow). Each takes the elapsed time t, the start value b, the
// change c and the duration d, and answers the integer value for that time.
#pragma once

class TEasingUtils {
public:
  static int EaseInQuart(int t, int b, int c, int d);
  static int EaseOutQuart(int t, int b, int c, int d);
  static int EaseInQuint(int t, int b, int c, int d);
  static int EaseOutQuint(int t, int b, int c, int d);
  static int EaseOutBounce(int t, int b, int c, int d);
  static int EaseOutElastic(int t, int b, int c, int d);
  // Kind 0 quartic in, 1 quartic out, 2 quintic in, 4 bounce out,
  // 5 elastic out; 3 and any other value quintic out.
  static int Ease(int Kind, int t, int b, int c, int d);
};
