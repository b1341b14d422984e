#include "texts/file_failure.h"

#include <cerrno>

namespace vz {

MessageNumber FailureMessage(const Status& failure, FileAction action) {
  const bool writing = action == FileAction::kWriting;
  switch (failure.Code()) {
    case StatusCode::kReadOnly:  // the callers that offer "save as new" say so themselves
      return kFileUnwritableMessage;
    case StatusCode::kOldLayout:
      return kOldLibraryMessage;
    default:
      break;
  }
  switch (failure.SystemError()) {
    case 0:  // the bytes were read but make no file of ours, or cannot be written as one
      return writing ? kFileUnwritableMessage : kNotAProgramFileMessage;
    case ENOENT:
      return kFileMissingMessage;
    case ENOTDIR:
      return kNotAFolderMessage;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFullMessage;
    case EISDIR:
      return writing ? kFileUnwritableMessage : kNotAProgramFileMessage;
    default:  // no permission, a read-only disk, a device that failed
      return writing ? kFileUnwritableMessage : kFileUnreadableMessage;
  }
}

void ShowFailure(const Voice& voice, const Status& failure, FileAction action,
                 const std::string& path) {
  const MessageNumber message = FailureMessage(failure, action);
  switch (message) {
    case kOldLibraryMessage:
      ShowMessage(voice, message);
      break;
    case kNotAProgramFileMessage:
      ShowMessage(voice, message, path + ": ");
      break;
    default:
      ShowMessage(voice, message, "", path);
  }
}

}  // namespace vz
