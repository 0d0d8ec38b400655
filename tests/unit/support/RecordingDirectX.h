#pragma once
// A DirectX root object for tests: its Direct3D object is a recording one (set up by the test before
// the root is made), and it has no input.

#include <functional>
#include <memory>
#include <set>

#include "platform/directx/DirectX8.h"
#include "support/RecordingDevice.h"

namespace testsupport {

// Makes root objects (through Maker, for engine::DirectXObjects::createRoot) whose Direct3D objects record
// into `direct3d` (accepting `acceptedDepthFormats`), which stays readable after the game took it over.
class RecordingDirectXFactory {
public:
    RecordingDirectXFactory() = default;
    RecordingDirectXFactory(const RecordingDirectXFactory&) = delete;
    RecordingDirectXFactory& operator=(const RecordingDirectXFactory&) = delete;

    std::set<uint32_t> acceptedDepthFormats{gfx::FMT_D32, gfx::FMT_D24S8, gfx::FMT_D16};
    // The last Direct3D object handed out (owned by the game), null before.
    gfx::RecordingDirect3D* direct3d = nullptr;

    // Makes a root object that records into this factory, which must outlive it.
    std::function<std::unique_ptr<platform::DirectX8>()> Maker();
};

}  // namespace testsupport
