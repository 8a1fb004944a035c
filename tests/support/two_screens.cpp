// Suites that place windows run on two offscreen screens: A (1920 x
// 1080) at the origin and B (1280 x 1024) to its right and 200 pixels
// higher, so every placement rule has to count a screen's origin.
const char *KovraTestPlatform() {
  return "offscreen:configfile=" KOVRA_FIXTURES_DIR "/two_screens.json";
}
