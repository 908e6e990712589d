// The rule the tree keeps: a layer links only layers listed before it, and a source includes
// only headers of its own layer and of the layers it links (directly or through them). The
// layers and their links are what CMake registered (layers.txt in the build directory).
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace layers {

struct Layer {
    std::string name;               // qix_ui
    std::string dir;                // frame/ui: its sources are the files directly in it
    std::vector<std::string> links; // as registered; names of no layer (ZLIB::ZLIB) are not ours
};

struct Source {
    std::string path;                  // below the source root: frame/ui/engine.h
    std::vector<std::string> includes; // the quoted ones, as written
};

// One layer a line: "name dir link...", lowest first.
std::vector<Layer> read_layers(std::istream& in);

// Every .cpp and .h of every layer's folder, with its quoted includes.
std::vector<Source> read_sources(const std::filesystem::path& root,
                                 const std::vector<Layer>& layers);

// The sources below root outside every layer's folder (tests/ and fuzz/ aside).
std::vector<std::string> sources_outside_layers(const std::filesystem::path& root,
                                                const std::vector<Layer>& layers);

// One line for each broken rule: a link to a layer listed later, an include of a layer that
// is neither the source's own nor one it links.
std::vector<std::string> violations(const std::vector<Layer>& layers,
                                    const std::vector<Source>& sources);

} // namespace layers
