// The machine's sound device, through OpenAL.
#pragma once

#include <memory>

class AudioOutput;

// Null when there is no device.
std::unique_ptr<AudioOutput> OpenSpeakers();
