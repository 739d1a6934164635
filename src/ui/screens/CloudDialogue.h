// The steps from the options' cloud buttons to a copy saved or loaded: sign in, synchronise, ask, do it. A step that
// fails simply ends the dialogue, and the loading overlay runs out.
#pragma once

#include "core/Method.h"

namespace CloudDialogue {

// `onSignInAnswer` runs whether or not signing in worked.
void Save(Method::FunctionVoid onSignInAnswer);
void Load(Method::FunctionVoid onSignInAnswer);

}  // namespace CloudDialogue
