#pragma once

// What a program linked with the isolated user folders (IsolatedUserFolders.cpp)
// sets in the environment of a program it starts, so that the started one
// works on the same folders instead of fresh ones of its own.

namespace desktop::testing {

inline constexpr char kInheritedUserFoldersVariable[] = "QUARN_INHERITED_USER_FOLDERS";

}  // namespace desktop::testing
