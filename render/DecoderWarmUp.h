// The picture decoder made ready on a worker thread while the can's window is made.
#pragma once
#include <string>

// Decodes the picture once on a worker thread and forgets it. A process's first decoding costs
// many times what the later ones do (the codec's libraries and registrations): paid while the
// window is being made, it is off the can's way to the screen. GDI+ must be started. False when
// no thread could be started; the first drawing then pays the cost itself.
bool BeginDecoderWarmUp(const std::wstring& picture);
