#include "startup/MachineCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "config/MachineFiles.h"
#include "config/MachineFolders.h"
#include "platform/media/SoundDecoder.h"
#include "platform/errors/PlatformError.h"
#include "platform/files/Files.h"
#include "platform/gfx/D3DX.h"
#include "platform/gfx/xfile/XFileError.h"
#include "platform/text/OutsideText.h"
#include "scene/MachineLayout.h"
#include "startup/JsonText.h"

namespace MainModule {
namespace {

namespace fs = std::filesystem;
using namespace machine_files;

class Checker {
public:
    Checker(const std::string& gameName, double maxTexSize) : gameName_(gameName), maxTexSize_(maxTexSize) {
        report_.machine = gameName;
    }

    MachineReport Run() {
        if (!files::EntryExists(InMachineFolders(kModelsFolder + gameName_))) {
            report_.problems.push_back({files::Resolve(files::UserDataFolder() + kModelsFolder + gameName_), std::nullopt,
                                        NoSuchMachineText(gameName_) + ": the game ends at once with status 1", true});
            return report_;
        }
        CheckPart("wheel", scene::WheelPlace(), false);
        CheckPart("sign", scene::SignPlace(), false);
        const std::optional<std::string> cabinetFolder = CheckPart("cabinet", scene::CabinetPlace(gameName_), true);
        if (cabinetFolder) CheckFrames(*cabinetFolder);
        for (int half = 1; half <= 2; ++half)
            CheckPicture("logo " + std::to_string(half), scene::LogoPath(gameName_, half),
                     scene::GraphicsFile(LogoHalf(gameName_, half)), scene::TextureSize{});
        CheckPicture("coin prompt", scene::GraphicsFile(kCoinPrompt), "", scene::TextureSize{});
        CheckPicture("start prompt", scene::GraphicsFile(kStartPrompt), "", scene::TextureSize{});
        CheckSound("music", InMachineFolders(kMusicFolder + Music(gameName_)));
        CheckSound("coin sound", InMachineFolders(kSoundFxFolder + kCoinSound));
        CheckSound("wheel sound", InMachineFolders(kSoundFxFolder + kWheelSound));
        CheckSound("bell sound", InMachineFolders(kSoundFxFolder + kBellSound));
        // Which files a mesh that cannot be read would name is not known: no file is called unused then.
        if (cabinetFolder && everyMeshRead_) CheckUnusedFiles();
        return report_;
    }

private:
    // Where a file was found: a file that is not the machine's own (`own` names the machine's own file) is
    // the built-in machine's.
    std::string PlaceText(const std::string& path, const std::string& own) const {
        if (!files::FileExists(path)) return "missing";
        if (gameName_ != kDefaultGame && !own.empty() && path != own) return "built-in machine";
        return PlaceOf(path) == Place::UserFolder ? "user folder" : "program folder";
    }

    void Add(const std::string& role, const std::string& path, const std::string& own, const std::string& about) {
        report_.files.push_back({role, files::FileExists(path) ? files::Resolve(path) : "", PlaceText(path, own), about});
        if (files::FileExists(path)) used_.insert(Canonical(path));
    }
    // A problem with the file at `path`; one that is not there is named where the game looks first.
    void Problem(const std::string& path, std::optional<int> number, const std::string& text, bool stops) {
        report_.problems.push_back({files::Resolve(files::EntryExists(path) ? path : FirstLookedAt(path)), number, text, stops});
    }
    void Error(const std::string& path, const platform::PlatformError& error) {
        Problem(path, error.Number(), error.Description(), true);
        if (const auto* bad = dynamic_cast<const gfx::xfile::XFileError*>(&error)) {
            report_.problems.back().line = bad->Where().line;
            report_.problems.back().column = bad->Where().column;
        }
    }
    // The game looks for a machine's file in the user's folder before the program folder.
    static std::string FirstLookedAt(const std::string& path) {
        const std::string program = files::ProgramFolder();
        if (path.rfind(program, 0) != 0 || PlaceOf(path) == Place::UserFolder) return path;
        return files::UserDataFolder() + path.substr(program.size());
    }
    // A path that ends in a name taken from a file shows that name quoted.
    static void QuoteLastName(std::string& path, const std::string& name) {
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0)
            path = path.substr(0, path.size() - name.size()) + text::Quoted(name);
    }
    static std::string Canonical(const std::string& path) {
        std::error_code error;
        return fs::weakly_canonical(files::Resolve(path), error).string();
    }

    // The mesh and its textures, as scene loading reads them; the part folder, or nothing when the game
    // would stop at this part.
    std::optional<std::string> CheckPart(const std::string& part, const scene::PartPlace& place, bool cabinet) {
        const std::string folder = scene::PartFolder(gameName_, place.subfolder);
        const std::string meshPath = scene::MeshPath(folder, place);
        const std::string ownMesh = InMachineFolders(kModelsFolder + gameName_ + place.subfolder + place.meshFile);
        gfx::xfile::XFileContents contents;
        try {
            contents = gfx::ReadMeshFile(meshPath);
        } catch (const platform::PlatformError& error) {
            Add(part + " mesh", meshPath, ownMesh, "cannot be read");
            everyMeshRead_ = false;
            Error(meshPath, error);
            return std::nullopt;
        }
        if (!contents.hasMesh) {
            Add(part + " mesh", meshPath, ownMesh, "holds no mesh");
            if (cabinet)
                Problem(meshPath, std::nullopt,
                        "the file holds no mesh: the game shows its window and ends at once with status 1", true);
            return std::nullopt;
        }
        const gfx::MaterialBuffer& buffer = contents.materials;
        std::string about = std::to_string(contents.mesh.indices.size() / 3) + " triangles, " +
                            std::to_string(buffer.materials.size()) + " materials";
        std::vector<std::string> names;
        for (uint32_t i = 0; i < buffer.materials.size(); ++i) {
            const std::string name = scene::TextureFileName(gfx::BufferGetTextureName(buffer, i));
            if (!name.empty()) names.push_back(name);
        }
        for (size_t i = 0; i < names.size(); ++i) about += (i ? ", " : ", textures ") + text::Quoted(names[i]);
        Add(part + " mesh", meshPath, ownMesh, about);
        for (const std::string& name : names) CheckTexture(part, folder, place.subfolder, name, cabinet);
        return folder;
    }

    void CheckTexture(const std::string& part, const std::string& folder, const std::string& subfolder,
                      const std::string& name, bool cabinet) {
        const std::string path = scene::TexturePath(folder, subfolder, name);
        const std::string own = InMachineFolders(kModelsFolder + gameName_ + subfolder + name);
        const bool backglass = cabinet && scene::IsBackglassImage(name);
        const std::string role = part + (backglass ? " backglass" : " texture");
        // The game loads the backglass image even when it is missing, and stops at the error that gives.
        if (!backglass && !scene::TextureFileExists(path)) {
            report_.files.push_back({role, "", "missing", text::Quoted(name)});
            // The name comes from the mesh file and may be of any length: the path quotes it as any outside text.
            Problem(InMachineFolders(folder + name), std::nullopt,
                    "texture " + text::Quoted(name) + " is found in neither folder: its material is drawn untextured", false);
            QuoteLastName(report_.problems.back().path, name);
            return;
        }
        // A backglass image found nowhere is still loaded, at its file's own size.
        const bool found = scene::TextureFileExists(path);
        CheckPicture(role, path, own, found ? std::nullopt : std::optional<scene::TextureSize>(scene::TextureSize{}));
    }

    // A picture decoded as the game decodes it, at the size the game asks for (`size`: the size of
    // another file, as for the backglass frames; else this file's own, limited by the texture quality).
    void CheckPicture(const std::string& role, const std::string& path, const std::string& own,
                      std::optional<scene::TextureSize> size) {
        try {
            // In the game's order: a picture loaded at a given size is decoded without being sized first.
            if (size) gfx::ReadTextureImage(path, size->width, size->height);
            const scene::TextureSize fileSize = scene::ImageFileSize(path);
            const scene::TextureSize requested =
                size ? *size : scene::LimitedSize(fileSize.width, fileSize.height, maxTexSize_);
            if (!size) gfx::ReadTextureImage(path, requested.width, requested.height);
            std::string about = std::to_string(fileSize.width) + " x " + std::to_string(fileSize.height);
            if (requested.width != 0 && requested.height != 0 &&
                (requested.width != fileSize.width || requested.height != fileSize.height))
                about += ", loaded at " + std::to_string(requested.width) + " x " + std::to_string(requested.height) +
                         (size ? " (frame 01's size)" : " (texture quality)");
            Add(role, path, own, about);
        } catch (const platform::PlatformError& error) {
            Add(role, path, own, "cannot be loaded");
            Error(path, error);
        }
    }

    void CheckFrames(const std::string& cabinetFolder) {
        const std::string folder = scene::FrameFolder(cabinetFolder);
        std::optional<scene::TextureSize> size;
        try {
            size = scene::RequestedSizeOf(scene::FramePath(folder, 1), maxTexSize_);
        } catch (const platform::PlatformError& error) {
            Error(scene::FramePath(folder, 1), error);
            return;
        }
        for (int k = 1; k <= kBackglassFrameFiles; ++k) {
            const std::string own = InMachineFolders(kModelsFolder + gameName_ + kCabinetFolder + BackglassFrame(k));
            const std::string role = "backglass frame " + BackglassFrame(k).substr(11, 2);
            CheckPicture(role, scene::FramePath(folder, k), own, size);
        }
    }

    // A sound the game plays if it can: one it cannot is silence, and the game says nothing.
    void CheckSound(const std::string& role, const std::string& path) {
        if (!files::FileExists(path)) {
            report_.files.push_back({role, "", "missing", ""});
            Problem(path, std::nullopt, role + " is missing: the game plays silence instead", false);
            return;
        }
        const auto file = media::SoundFile::Open(files::Resolve(path));
        if (!file || !media::DecodeSoundFile(files::Resolve(path), file->Info().samplerate)) {
            Add(role, path, path, "cannot be played");
            Problem(path, std::nullopt, role + " cannot be decoded: the game plays silence instead", false);
            return;
        }
        const SF_INFO& info = file->Info();
        std::ostringstream about;
        about.precision(2);
        about << std::fixed << double(info.frames) / info.samplerate << " s, " << info.channels
              << (info.channels == 1 ? " channel, " : " channels, ") << info.samplerate << " Hz";
        Add(role, path, path, about.str());
    }

    // Files of the machine's own that the game never reads.
    void CheckUnusedFiles() {
        for (const std::string& base : {files::UserDataFolder(), files::ProgramFolder()}) {
            const std::string folder = files::Resolve(base + kModelsFolder + gameName_);
            if (!files::FolderExists(folder)) continue;
            const std::string models = files::Resolve(base + kModelsFolder);
            if (!files::IsInsideFolder(folder, models)) {
                Problem(folder, std::nullopt,
                        "the machine's folder leads out of " + models + ": it is not looked through for files the game never reads",
                        false);
                continue;
            }
            files::FileList found = files::ListFiles(folder, kMaxMachineEntries);
            if (!found.complete)
                Problem(folder, std::nullopt,
                        "more than " + std::to_string(kMaxMachineEntries) + " files and folders: only the first are looked at",
                        false);
            std::sort(found.paths.begin(), found.paths.end());
            for (const std::string& path : found.paths)
                if (!used_.count(Canonical(path)))
                    Problem(path, std::nullopt, "the game never reads this file", false);
        }
    }

    const std::string gameName_;
    const double maxTexSize_;
    MachineReport report_;
    std::set<std::string> used_;
    bool everyMeshRead_ = true;
};

std::string ProblemText(const MachineProblem& problem) {
    return problem.errorNumber ? "Run-time error '" + std::to_string(*problem.errorNumber) + "': " + problem.text
                               : problem.text;
}

}  // namespace

bool MachineReport::Plays() const {
    return std::none_of(problems.begin(), problems.end(), [](const auto& p) { return p.stopsTheGame; });
}

MachineReport CheckMachine(const std::string& gameName, double maxTexSize) { return Checker(gameName, maxTexSize).Run(); }

void PrintReport(const MachineReport& report, std::ostream& out) {
    out << "machine " << report.machine << "\n";
    for (const auto& file : report.files)
        out << file.role << ": " << file.place << (file.path.empty() ? "" : " " + file.path)
            << (file.about.empty() ? "" : " (" + file.about + ")") << "\n";
    for (const auto& problem : report.problems) {
        out << (problem.stopsTheGame ? "error: " : "warning: ") << problem.path;
        if (problem.line) out << ":" << problem.line << ":" << problem.column;
        out << ": " << ProblemText(problem) << "\n";
    }
    out << report.problems.size() << (report.problems.size() == 1 ? " problem; " : " problems; ") << (report.Plays() ? "the machine plays" : "the machine does not play")
        << "\n";
}

void PrintReportJson(const MachineReport& report, std::ostream& out) {
    bool replaced = false;
    const auto JsonText = [&](const std::string& text) { return text::JsonString(text, &replaced); };
    out << "{\"machine\": " << JsonText(report.machine) << ", \"plays\": " << (report.Plays() ? "true" : "false")
        << ",\n \"files\": [";
    for (size_t i = 0; i < report.files.size(); ++i) {
        const auto& file = report.files[i];
        out << (i ? ",\n  " : "\n  ") << "{\"role\": " << JsonText(file.role) << ", \"place\": " << JsonText(file.place)
            << ", \"path\": " << JsonText(file.path) << ", \"about\": " << JsonText(file.about) << "}";
    }
    out << "],\n \"problems\": [";
    for (size_t i = 0; i < report.problems.size(); ++i) {
        const auto& problem = report.problems[i];
        out << (i ? ",\n  " : "\n  ") << "{\"path\": " << JsonText(problem.path) << ", \"error\": "
            << (problem.errorNumber ? std::to_string(*problem.errorNumber) : "null") << ", \"text\": "
            << JsonText(problem.text) << ", \"stops\": " << (problem.stopsTheGame ? "true" : "false");
        if (problem.line) out << ", \"line\": " << problem.line << ", \"column\": " << problem.column;
        out << "}";
    }
    // Names on disk need not be UTF-8; JSON must be.
    out << "],\n \"not_utf8_replaced\": " << (replaced ? "true" : "false") << "}\n";
}

}  // namespace MainModule
