// The window translation's seam for tests. No program includes this header.
#pragma once

// Forgets the windows translated once (translate_form.h, TranslateForm with
// OnlyOnce); the program never does.
void ClearTranslatedForms();
