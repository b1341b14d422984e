// The one way a numbered message reaches the user: by its name, in the
// voice (host and script) of whoever shows it.
#pragma once

#include <string>

#include "texts/message_numbers.h"
#include "texts/voice.h"

namespace vz {

// Message n of the table in the voice's script, with the table's buttons and
// icon; prefix and suffix name what it is about. Answers the pressed button,
// kResultCancel when there is no host to ask.
int ShowMessage(const Voice& voice, MessageNumber message, const std::string& prefix = "",
                const std::string& suffix = "");

// A question with only the buttons the caller can honour (the save question
// offers No and Cancel until the window can save): `buttons` replaces the
// table's, its icon stays.
int AskMessage(const Voice& voice, MessageNumber message, int buttons);

}  // namespace vz
