#pragma once

#include <QTemporaryDir>

#include <memory>

namespace tesmo {

// Makes the program's private temporary directory (readable by this user
// only) in the system's temporary folder or, when that cannot be made, under
// the user's cache folder, and tells the user which. Null, with a message,
// when neither can be made: the temporary files are then not written at all.
std::unique_ptr<QTemporaryDir> makePrivateTempDir();

} // namespace tesmo
