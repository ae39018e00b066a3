/// What a harness holds; private to its source files.
#pragma once

#include "desktop/files/disk_files.hpp"
#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "engine/device/console.hpp"
#include "support/harness.hpp"
#include "support/temporary_folder.hpp"

namespace support {

struct Harness::State : engine::Console {
    void print(std::string_view line) override;
    desktop::Handover open(const std::string& address);

    DeviceSetup setup;
    TemporaryFolder folder;
    std::filesystem::path documents = folder.subfolder("documents");
    std::filesystem::path temporary = folder.subfolder("temporary");
    /// The test's own way to the documents, which goes on working when the app's disk is made to fail.
    desktop::DiskFiles testFiles{folder.path(), documents, temporary};

    engine::Millis sinceEpoch{};
    std::uint64_t runs = 0;
    std::size_t frames = 0;
    engine::Point finger;
    bool browserWorks = true;
    desktop::Opener opener;

    std::vector<std::string> consoleLines;
    std::vector<desktop::AnalyticsEvent> analyticsEvents;
    std::vector<std::string> openedUrls;
    std::vector<engine::Mail> mails;
    std::vector<std::string> missingAssets;

    std::optional<desktop::DiskFiles> disk;
    std::optional<desktop::LocalServices> services;
    std::optional<desktop::Machine> machine;
    std::optional<engine::Owner> recorder;
    std::optional<engine::Owner> owner;
};

}  // namespace support
