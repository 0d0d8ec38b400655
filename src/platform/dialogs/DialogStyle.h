#pragma once
// The look shared by the dialogs: sizes given at 96 dots per inch scaled to the display's density,
// and one font size for captions and texts.

namespace dialogs {

// The display's density relative to 96 dots per inch (1 when the display reports none that makes sense).
double DisplayScale();

// A length given at 96 dots per inch, in pixels on this display.
int Scaled(int pixelsAt96Dpi);

// Opens the display and sets the dialogs' scheme and font size; once, before the first dialog is built.
void PrepareDialogs();

}  // namespace dialogs
