// What a teacher is told when a file cannot be read or written: the file
// named, and what went wrong in words of the chosen script. The failure's
// own reason stays English, for the command line's standard error and tests.
#pragma once

#include <string>

#include "model/result.h"
#include "texts/message_numbers.h"
#include "texts/show_message.h"

namespace vz {

enum class FileAction { kReading, kWriting };

// The message that says why `failure` happened to a file being read or
// written: missing, no permission, a full disk, not a folder on the way,
// damaged or of another kind.
MessageNumber FailureMessage(const Status& failure, FileAction action);

// Shows FailureMessage with `path`, the file the teacher chose or the
// program was working on.
void ShowFailure(const Voice& voice, const Status& failure, FileAction action,
                 const std::string& path);

}  // namespace vz
