#pragma once
// Gives a file a new name only when nothing has that name yet.

namespace files {

// rename(from, to), failing with EEXIST in errno where `to` is there. Returns 0 or -1, as rename does; the
// file `from` may still be there afterwards (a hard link), which the caller removes.
int RenameWithoutReplacing(const char* from, const char* to);

}  // namespace files
