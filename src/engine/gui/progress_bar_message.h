// What a bar message does to a progress bar, shared by every window that
// shows a run's bar: the position, then by the bar code the hint, the
// marquee style or the normal style; and the reset of a bar.
#pragma once

class QProgressBar;

// Another code than the three bar codes only moves the bar.
void ApplyProgressBarMessage(QProgressBar &Bar, int Percent, int Code);
// Position 0, no hint, the normal style, repainted.
void ResetProgressBar(QProgressBar &Bar);
