#include "platform/files/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <fstream>

#include "platform/files/RenameWithoutReplacing.h"

namespace files {
namespace {

std::string& ProgramFolderStorage() {
    static std::string folder;
    return folder;
}

std::string ExecutableFolder() {
    std::string exe(4096, '\0');
    ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    if (n <= 0) return ".";
    exe.resize(static_cast<size_t>(n));
    auto slash = exe.rfind('/');
    return slash == 0 ? std::string("/") : exe.substr(0, slash);
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The entry of `folder` whose name matches `name` ignoring letter case; the exact name wins.
std::optional<std::string> FindEntry(const std::string& folder, const std::string& name) {
    std::string exact = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + name;
    struct stat st;
    if (lstat(exact.c_str(), &st) == 0) return name;
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

bool StatPath(const std::string& path, struct stat& st) { return stat(Resolve(path).c_str(), &st) == 0; }

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && home[0] ? home : ".";
}

// A base folder named by the environment variable, which counts only as an absolute path; else the
// folder below the home folder.
std::string XdgFolder(const char* variable, const char* belowHome) {
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return xdg;
    return HomeFolder() + belowHome;
}

// The user's pictures folder: $XDG_PICTURES_DIR, or its line in user-dirs.dirs
// (XDG_PICTURES_DIR="$HOME/Pictures"); nothing when neither gives an absolute path.
std::optional<std::string> PicturesFolder() {
    const char* variable = std::getenv("XDG_PICTURES_DIR");
    if (variable && variable[0] == '/') return std::string(variable);
    const std::string prefix = "XDG_PICTURES_DIR=\"";
    for (const std::string& line : ReadLines(XdgFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs")
                                       .value_or(std::vector<std::string>{})) {
        if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + 1 || line.back() != '"') continue;
        std::string folder = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (folder.rfind("$HOME", 0) == 0) folder = HomeFolder() + folder.substr(5);
        if (folder.empty() || folder[0] != '/') return std::nullopt;
        return folder;
    }
    return std::nullopt;
}

// Writes `contents` to a new temporary file beside `target`, with the given permissions, flushed to the
// disk; its name in `temp`. 0, or the errno of the failure (the temporary file is gone then).
int WriteTemporaryFile(const std::string& target, const std::string& contents, mode_t mode, std::string& temp) {
    temp = target + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) return errno;
    size_t written = 0;
    int err = 0;
    while (err == 0 && written < contents.size()) {
        const ssize_t n = write(fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno != EINTR) err = errno;
        if (n > 0) written += static_cast<size_t>(n);
    }
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (err == 0) fchmod(fd, mode);
    if (close(fd) != 0 && err == 0) err = errno;
    if (err != 0) unlink(temp.c_str());
    return err;
}

enum class ReadStatus { Read, Missing, NotAFile, TooLarge, Unreadable };

// One read of the size the file has when it is opened (a file cut short meanwhile gives what is left). The
// file is opened without waiting (a named pipe would otherwise block until a writer comes) and checked to
// be a regular file before anything is read. On Unreadable, errno tells why.
template <typename Bytes>
ReadStatus ReadRegularFile(const std::string& path, size_t maxBytes, Bytes& bytes) {
    const int fd = open(Resolve(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
    struct stat st;
    ReadStatus status = ReadStatus::Read;
    if (fstat(fd, &st) != 0) status = ReadStatus::Unreadable;
    else if (!S_ISREG(st.st_mode)) status = ReadStatus::NotAFile;
    else if (static_cast<uint64_t>(st.st_size) > maxBytes) status = ReadStatus::TooLarge;
    size_t done = 0;
    if (status == ReadStatus::Read) bytes.resize(static_cast<size_t>(st.st_size));
    while (status == ReadStatus::Read && done < bytes.size()) {
        const ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) status = ReadStatus::Unreadable;
        if (n == 0) bytes.resize(done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const int readError = errno;
    close(fd);
    errno = readError;
    return status;
}

}  // namespace

std::string ProgramFolder() {
    auto& folder = ProgramFolderStorage();
    if (folder.empty()) folder = ExecutableFolder();
    return folder;
}

std::string InProgramFolder(const std::string& relativePath) { return ProgramFolder() + relativePath; }

void SetProgramFolder(const std::string& folder) {
    std::string f = folder;
    while (f.size() > 1 && IsSeparator(f.back())) f.pop_back();
    ProgramFolderStorage() = f;
}

std::string Resolve(const std::string& path) {
    if (path.empty()) return path;
    const bool absolute = IsSeparator(path.front());
    const bool trailing = IsSeparator(path.back());
    std::string resolved = absolute ? "/" : "";
    bool lost = false;  // once a component is missing, the rest is kept as written
    size_t i = 0;
    while (i < path.size()) {
        while (i < path.size() && IsSeparator(path[i])) ++i;
        size_t j = i;
        while (j < path.size() && !IsSeparator(path[j])) ++j;
        if (j == i) break;
        std::string name = path.substr(i, j - i);
        i = j;
        std::string base = resolved.empty() ? "." : resolved;
        if (!lost && name != "." && name != "..") {
            auto found = FindEntry(base, name);
            if (found) name = *found;
            else lost = true;
        }
        if (!resolved.empty() && resolved.back() != '/') resolved += '/';
        resolved += name;
    }
    if (trailing && (resolved.empty() || resolved.back() != '/')) resolved += '/';
    return resolved;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return StatPath(path, st) && S_ISREG(st.st_mode);
}

bool FolderExists(const std::string& path) {
    struct stat st;
    return StatPath(path, st) && S_ISDIR(st.st_mode);
}

bool EntryExists(const std::string& path) {
    struct stat st;
    return StatPath(path, st);
}

bool IsInsideFolder(const std::string& path, const std::string& folder) {
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(Resolve(path), error);
    if (error) return false;
    const std::filesystem::path base = std::filesystem::weakly_canonical(Resolve(folder), error);
    if (error) return false;
    const std::filesystem::path relative = target.lexically_relative(base);
    return !relative.empty() && *relative.begin() != ".." && relative != ".";
}

bool FolderWritable(const std::string& path) {
    return FolderExists(path) && access(Resolve(path).c_str(), W_OK | X_OK) == 0;
}

std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config") + "/lumdrv"; }

std::string UserDataFolder() { return XdgFolder("XDG_DATA_HOME", "/.local/share") + "/lumdrv"; }

std::string UserStateFolder() { return XdgFolder("XDG_STATE_HOME", "/.local/state") + "/lumdrv"; }

std::string ScreenshotFolder() {
    if (auto pictures = PicturesFolder()) return *pictures + "/lumdrv";
    return UserDataFolder() + "/screenshots";
}

bool MakeFolders(const std::string& path, std::vector<std::string>* made) {
    if (path.empty() || FolderExists(path)) return true;
    const std::string resolved = Resolve(path);
    size_t end = resolved.find_last_not_of('/');
    if (end == std::string::npos) return false;
    const size_t separator = resolved.find_last_of('/', end);
    if (separator != std::string::npos && separator > 0 && !MakeFolders(resolved.substr(0, separator), made)) return false;
    if (mkdir(resolved.c_str(), 0755) != 0) return errno == EEXIST && FolderExists(resolved);
    if (made) made->push_back(resolved);
    return true;
}

bool NameTaken(const std::string& path) {
    struct stat st;
    return lstat(Resolve(path).c_str(), &st) == 0;
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path, size_t maxBytes) {
    const TextFile file = ReadTextFile(path, maxBytes);
    if (!file.text) return std::nullopt;
    std::vector<std::string> lines;
    std::string line;
    const std::string& b = *file.text;
    for (size_t i = 0; i < b.size(); ++i) {
        char c = b[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::optional<std::vector<uint8_t>> ReadFirstBytes(const std::string& path, size_t maxBytes) {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(Resolve(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(maxBytes));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

std::optional<uint64_t> FileSize(const std::string& path) {
    struct stat st;
    if (!StatPath(path, st) || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

std::optional<std::vector<uint8_t>> ReadAll(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (ReadRegularFile(path, SIZE_MAX, bytes) != ReadStatus::Read) return std::nullopt;
    return bytes;
}

TextFile ReadTextFile(const std::string& path, size_t maxBytes) {
    TextFile file;
    std::string bytes;
    switch (ReadRegularFile(path, maxBytes, bytes)) {
        case ReadStatus::Read: file.text = std::move(bytes); break;
        case ReadStatus::Missing: break;
        case ReadStatus::NotAFile: file.problem = "not a regular file"; break;
        case ReadStatus::TooLarge:
            file.problem = "larger than " + std::to_string(maxBytes / 1024) + " KB";
            break;
        case ReadStatus::Unreadable: file.problem = std::strerror(errno); break;
    }
    return file;
}

std::optional<std::string> WriteFileSafely(const std::string& path, const std::string& contents) {
    const std::string target = Resolve(path);
    // Keep the permissions of the file being replaced, or the usual ones for a new file.
    struct stat st;
    mode_t mode = 0644;
    if (lstat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return "not a regular file, so it is left as it is: " + target;
        mode = st.st_mode & 07777;
    }
    std::string temp;
    if (const int err = WriteTemporaryFile(target, contents, mode, temp)) return std::string(std::strerror(err)) + ": " + target;
    if (rename(temp.c_str(), target.c_str()) != 0) {
        int err = errno;
        unlink(temp.c_str());
        return std::string(std::strerror(err)) + ": " + target;
    }
    return std::nullopt;
}

std::error_code WriteNewFile(const std::string& path, const std::string& contents) {
    const std::string target = Resolve(path);
    std::string temp;
    if (const int err = WriteTemporaryFile(target, contents, 0644, temp)) return {err, std::generic_category()};
    const int err = RenameWithoutReplacing(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
    unlink(temp.c_str());
    return {err, std::generic_category()};
}

FileList ListFiles(const std::string& folder, size_t maxEntries) {
    namespace fs = std::filesystem;
    FileList list;
    std::error_code error;
    size_t entries = 0;
    for (auto it = fs::recursive_directory_iterator(Resolve(folder), fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (++entries > maxEntries) {
            list.complete = false;
            break;
        }
        std::error_code kindError;
        if (it->is_regular_file(kindError)) list.paths.push_back(it->path().string());
    }
    return list;
}

}  // namespace files
