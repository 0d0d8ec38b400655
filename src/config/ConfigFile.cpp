#include "config/ConfigFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <vector>

#include "config/KeyBindings.h"
#include "config/MachineFiles.h"
#include "config/NumberText.h"
#include "platform/files/Files.h"
#include "platform/errors/PlatformError.h"

namespace config {
namespace {

// The most bytes of the settings file read: its lines may be of any length.
constexpr size_t kMaxConfigFileBytes = 16 * 1024 * 1024;

// Reads the file one line at a time; a read past the end leaves the buffer as it was.
class LineSource {
public:
    // Lines of any length are read as numbers are (garbage reads as 0), so the settings file has a wider
    // bound than the program's other text files.
    explicit LineSource(const std::string& path)
        : lines_(files::ReadLines(path, kMaxConfigFileBytes).value_or(std::vector<std::string>{})) {}
    const std::string& Next() {
        if (next_ < lines_.size()) buffer_ = lines_[next_++];
        return buffer_;
    }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
    std::string buffer_;
};

bool IsEmpty(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

template <typename T, typename Convert>
void Assign(T& setting, const std::string& text, Convert convert) {
    if (auto value = convert(text)) setting = static_cast<T>(*value);
}

std::optional<bool> ToBoolean(const std::string& text) {
    auto value = ParseNumber(text);
    if (!value) return std::nullopt;
    return *value != 0;
}

std::optional<int16_t> ToInteger16Text(const std::string& text) { return ToInteger16(text); }

std::string Line(const std::string& numberText) { return numberText + " \r\n"; }

}  // namespace

namespace {
// An installed program: the install marked its folder (root can write there too, but the package's files
// are not the user's), or a folder the user cannot write to.
bool Installed() {
    if (files::FileExists(files::InProgramFolder("\\" + machine_files::kInstalledMark))) return true;
    return files::FolderExists(files::ProgramFolder()) && !files::FolderWritable(files::ProgramFolder());
}
}  // namespace

namespace {
std::string SavePath(const std::string& fileName) {
    if (!Installed()) return files::InProgramFolder("\\" + fileName);
    return files::UserConfigFolder() + "/" + fileName;
}

std::string ReadPath(const std::string& fileName) {
    const std::string saved = SavePath(fileName);
    return files::FileExists(saved) ? saved : files::InProgramFolder("\\" + fileName);
}
}  // namespace

std::string ConfigPath() { return SavePath(machine_files::kConfigFile); }
std::string ConfigReadPath() { return ReadPath(machine_files::kConfigFile); }
std::string ExtraSettingsPath() { return SavePath(machine_files::kExtraSettingsFile); }
std::string ExtraSettingsReadPath() { return ReadPath(machine_files::kExtraSettingsFile); }

void loadcfg(Settings& settings) {
    LineSource file(ConfigReadPath());
    Assign(settings.screenWidth, file.Next(), ToSingle);
    Assign(settings.screenHeight, file.Next(), ToSingle);

    // Texture quality: the list index becomes a size, limited by the width when it exceeds both dimensions.
    const std::string& quality = file.Next();
    std::optional<double> index = IsEmpty(quality) ? std::optional<double>(0) : ParseNumber(quality);
    if (index) settings.maxTexSize = (std::floor(*index) + 1) * 256;
    if (settings.maxTexSize > settings.screenWidth && settings.maxTexSize > settings.screenHeight)
        settings.maxTexSize = settings.screenWidth;

    Assign(settings.antiAliasing, file.Next(), ToBoolean);
    Assign(settings.soundFxEnabled, file.Next(), ToBoolean);
    Assign(settings.musicEnabled, file.Next(), ToBoolean);
    Assign(settings.wheelAxis, file.Next(), ToInteger16Text);
    Assign(settings.mouseMulti, file.Next(), ParseNumber);
    for (const KeyBinding& binding : kKeyBindings) Assign(settings.*binding.setting, file.Next(), ToInteger16Text);
}

SaveResult savecfg(Settings& settings, const DialogValues& values) {
    std::string resolution = values.resolutionText;
    std::transform(resolution.begin(), resolution.end(), resolution.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t x; (x = resolution.find('x', start)) != std::string::npos; start = x + 1)
        parts.push_back(resolution.substr(start, x - start));
    parts.push_back(resolution.substr(start));
    std::optional<float> width = parts.size() >= 2 ? ToSingle(parts[0]) : std::nullopt;
    std::optional<float> height = parts.size() >= 2 ? ToSingle(parts[1]) : std::nullopt;
    if (!width || !height) return SaveResult::BadResolution;
    settings.screenWidth = *width;
    settings.screenHeight = *height;

    std::string text;
    text += Line(NumberText(settings.screenWidth, 7));
    text += Line(NumberText(settings.screenHeight, 7));
    text += Line(NumberText(values.textureQualityIndex, 15));
    text += Line(NumberText(values.antiAliasing ? 1 : 0, 15));
    text += Line(NumberText(values.soundFx ? 1 : 0, 15));
    text += Line(NumberText(values.music ? 1 : 0, 15));
    text += Line(NumberText(values.wheelAxisIndex, 15));
    text += Line(NumberText(LeadingNumber(values.mouseSensitivityText) * 0.01, 15));
    for (const KeyBinding& binding : kKeyBindings) text += Line(NumberText(settings.*binding.setting, 15));

    const std::string path = ConfigPath();
    if (Installed()) files::MakeFolders(files::UserConfigFolder());
    if (auto error = files::WriteFileSafely(path, text))
        throw platform::PlatformError(platform::ERR_PATH_FILE_ACCESS, "Path/File access error: " + *error);
    return SaveResult::Saved;
}

}  // namespace config
