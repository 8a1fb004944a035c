// What a bar message does to a progress bar, shared by every window that
// shows a run's bar: the position, then by the bar code the hint, the
// marquee style or the normal style; the reset of a bar; and its state.
#pragma once

class QProgressBar;

// Another code than the three bar codes only moves the bar.
void ApplyProgressBarMessage(QProgressBar &Bar, int Percent, int Code);
// Position 0, no hint, the normal style and state, repainted.
void ResetProgressBar(QProgressBar &Bar);

// The state a bar shows besides its value: running on, paused, or stopped
// with an error (the bar's colour, as a taskbar button shows them).
enum class TProgressBarState { Normal, Paused, Error };
void SetProgressBarState(QProgressBar &Bar, TProgressBarState State);
TProgressBarState ProgressBarState(const QProgressBar &Bar);
