#include "platform/gfx/xfile/XFile.h"

#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "platform/gfx/xfile/XBinaryTokens.h"
#include "platform/gfx/xfile/XFileError.h"
#include "platform/gfx/xfile/XMerge.h"
#include "platform/gfx/xfile/XMsZip.h"
#include "platform/gfx/xfile/XTextTokens.h"
#include "platform/gfx/xfile/XValues.h"

namespace gfx::xfile {

namespace {

constexpr size_t kHeaderBytes = 16;

Matrix Identity() {
    Matrix m;
    for (int i = 0; i < 4; ++i) m.m[i][i] = 1;
    return m;
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

// Walks the frame hierarchy and adds every mesh, in file order, with the transform of the frames around it.
class MeshCollector {
public:
    MeshCollector(const XNode& root, size_t maxElements, const std::string& fileName)
        : maxElements_(maxElements), fileName_(fileName) {
        Index(root);
    }

    XFileContents Collect(const XNode& root) {
        for (const XNode& node : root.children) {
            // A top-level mesh that a frame refers to is placed by that frame only.
            if (IsType(node, "Mesh") && referencedMeshes_.count(&node) == 0) AddMesh(node, Identity());
            if (IsType(node, "Frame")) AddFrame(node, Identity());
        }
        return std::move(out_);
    }

private:
    void Index(const XNode& node) {
        for (const XNode& child : node.children) {
            if (!child.isReference && !child.name.empty()) named_.try_emplace(child.name, &child);
        }
        for (const XNode& child : node.children) {
            if (IsType(node, "Frame") && child.isReference) {
                const XNode* target = Lookup(child.name);
                if (target != nullptr && IsType(*target, "Mesh")) referencedMeshes_.insert(target);
            }
            Index(child);
        }
    }

    const XNode* Lookup(const std::string& name) const {
        auto it = named_.find(name);
        return it == named_.end() ? nullptr : it->second;
    }

    void AddFrame(const XNode& frame, const Matrix& parent) {
        Matrix local = Identity();
        for (const XNode& child : frame.children) {
            if (!IsType(child, "FrameTransformMatrix")) continue;
            XValues values(child, fileName_);
            for (auto& row : local.m)
                for (float& v : row) v = values.Float();
            values.ExpectEnd();
            break;
        }
        const Matrix world = Multiply(local, parent);
        for (const XNode& child : frame.children) {
            const XNode* target = child.isReference ? Lookup(child.name) : &child;
            if (child.isReference && target == nullptr)
                ThrowBadXFile(fileName_, "reference to unknown object \"" + text::Quoted(child.name) + "\"");
            if (IsType(*target, "Mesh")) AddMesh(*target, world);
            if (IsType(child, "Frame")) AddFrame(child, world);
        }
    }

    void AddMesh(const XNode& mesh, const Matrix& transform) {
        const XMeshPart part = ReadMeshPart(mesh, [this](const std::string& name) { return Lookup(name); }, fileName_);
        AppendMeshPart(part, transform, out_, maxElements_, fileName_);
        out_.hasMesh = true;
    }

    size_t maxElements_;
    const std::string& fileName_;
    std::map<std::string, const XNode*> named_;
    std::set<const XNode*> referencedMeshes_;
    XFileContents out_;
};

XFileContents ReadBody(const uint8_t* body, size_t size, bool binary, int floatBytes, const std::string& fileName) {
    std::unique_ptr<XTokenStream> tokens;
    if (binary)
        tokens = std::make_unique<XBinaryTokens>(body, size, floatBytes, fileName);
    else
        tokens = std::make_unique<XTextTokens>(body, size, fileName);
    const XNode root = ReadTree(*tokens, fileName);
    // Every vertex and index of a real mesh costs the file at least a byte or two; far more than that
    // can only come from references that place one mesh many times.
    const size_t maxElements = 16 * size + 65536;
    return MeshCollector(root, maxElements, fileName).Collect(root);
}

}  // namespace

void CheckXFileSize(uint64_t size, const std::string& fileName) {
    if (size > kMaxXFileBytes) ThrowBadXFile(fileName, "larger than " + std::to_string(kMaxXFileBytes >> 20) + " MB");
}

XFileContents ReadXFile(const uint8_t* data, size_t size, const std::string& fileName) {
    CheckXFileSize(size, fileName);
    if (size < kHeaderBytes || std::memcmp(data, "xof ", 4) != 0) ThrowBadXFile(fileName, "not a .x file");
    const std::string format(reinterpret_cast<const char*>(data + 8), 4);
    const std::string floatSize(reinterpret_cast<const char*>(data + 12), 4);
    int floatBytes = 0;
    if (floatSize == "0032") floatBytes = 4;
    if (floatSize == "0064") floatBytes = 8;
    if (floatBytes == 0) ThrowBadXFile(fileName, "unknown float size");

    const uint8_t* body = data + kHeaderBytes;
    const size_t bodySize = size - kHeaderBytes;
    if (format == "txt ") return ReadBody(body, bodySize, false, floatBytes, fileName);
    if (format == "bin ") return ReadBody(body, bodySize, true, floatBytes, fileName);
    if (format == "tzip" || format == "bzip") {
        const std::vector<uint8_t> inflated = InflateMsZip(body, bodySize, fileName);
        return ReadBody(inflated.data(), inflated.size(), format == "bzip", floatBytes, fileName);
    }
    ThrowBadXFile(fileName, "unknown format \"" + text::Quoted(format) + "\"");
}

}  // namespace gfx::xfile
