// SPDX-FileCopyrightText: 2026 The Trivelle developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays the fuzz seeds through the fuzz targets' entry points, for builds without libFuzzer:
// every file under the given folders goes to both.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int fuzzReadText(const std::uint8_t* data, std::size_t size);
extern "C" int fuzzApplyLines(const std::uint8_t* data, std::size_t size);
extern "C" int fuzzReadActivity(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[i])) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
            fuzzReadText(p, bytes.size());
            fuzzApplyLines(p, bytes.size());
            fuzzReadActivity(p, bytes.size());
            ++files;
        }
    }
    std::printf("%d seeds replayed\n", files);
    return files > 0 ? 0 : 1;
}
