/*
 * Turns a text list of layers and the sources on disk into sorted lists of plain data, then checks
 * one against the other. read_layers comes first, because its result tells read_sources which
 * folders to scan and sources_outside_layers which folders are covered. violations touches no
 * files: it works on the two lists alone, and the order of the layers is itself part of the rule.
 * Folders are compared as exact text, so the paths built here use the same '/' form as the list.
 */
#include "tests/layers/layer_rule.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layers {

namespace fs = std::filesystem;

std::vector<Layer> read_layers(std::istream& in) {
    std::vector<Layer> layers;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        Layer layer;
        // A blank line or one with a single word is skipped. "ui frame/ui base zip" gives the name
        // ui, the folder frame/ui and two links.
        if (!(words >> layer.name >> layer.dir)) continue;
        for (std::string link; words >> link;) layer.links.push_back(link);
        layers.push_back(std::move(layer));
    }
    return layers;
}

namespace {

bool is_source(const fs::path& p) {
    return p.extension() == ".cpp" || p.extension() == ".h";
}

std::vector<std::string> quoted_includes(const fs::path& file) {
    // The delimiter re is needed because the pattern itself contains )" and would end a plain raw
    // string early. Includes in angle brackets do not match. Lines are matched as text, so an
    // include under an inactive #if counts as well.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, include)) found.push_back(m[1]);
    }
    return found;
}

// "frame/ui/engine.h" gives "frame/ui". A bare "engine.h" gives an empty string, which matches no
// folder that read_layers can produce.
std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

} // namespace

std::vector<Source> read_sources(const fs::path& root, const std::vector<Layer>& layers) {
    std::vector<Source> sources;
    for (const Layer& layer : layers) {
        const fs::path dir = root / layer.dir;
        if (!fs::is_directory(dir)) continue;
        // Not recursive: a subfolder belongs to a layer only if it is listed as one.
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file() || !is_source(entry.path())) continue;
            // Built from layer.dir rather than from the entry's path, so that folder_of gives back
            // exactly the text violations looks up.
            sources.push_back({layer.dir + "/" + entry.path().filename().string(),
                               quoted_includes(entry.path())});
        }
    }
    // Directory iteration has no fixed order; sorting keeps the reports the same from run to run.
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

std::vector<std::string> sources_outside_layers(const fs::path& root,
                                                const std::vector<Layer>& layers) {
    std::set<std::string> dirs;
    for (const Layer& layer : layers) dirs.insert(layer.dir);
    std::vector<std::string> outside;
    auto it = fs::recursive_directory_iterator(root);
    for (; it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).string();
        const std::string top = rel.substr(0, rel.find('/'));
        // Only the first path component counts: a top-level tests folder is left out, while
        // frame/tests is still searched.
        if (it->is_directory() &&
            (top == "tests" || top == "fuzz" || top.starts_with("build") || top.starts_with("."))) {
            // Has to come before the loop's ++it, which would otherwise step into the directory.
            it.disable_recursion_pending();
            continue;
        }
        // A source directly in the root has the folder "" and is reported, as is one in an
        // unlisted subfolder of a layer.
        if (it->is_regular_file() && is_source(it->path()) && !dirs.contains(folder_of(rel)))
            outside.push_back(rel);
    }
    std::sort(outside.begin(), outside.end());
    return outside;
}

std::vector<std::string> violations(const std::vector<Layer>& layers,
                                    const std::vector<Source>& sources) {
    std::map<std::string, std::size_t> rank; // name -> position in the list
    std::map<std::string, const Layer*> by_dir;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        rank[layers[i].name] = i;
        by_dir[layers[i].dir] = &layers[i];
    }
    std::vector<std::string> broken;
    // What each layer may include: itself and everything it links, through the links of
    // those. Links are checked on the way, so the walk only ever goes down the list.
    std::map<std::string, std::set<std::string>> reach;
    for (const Layer& layer : layers) {
        std::set<std::string>& r = reach[layer.name];
        r.insert(layer.name);
        for (const std::string& link : layer.links) {
            const auto known = rank.find(link);
            // A name that is no layer, such as an external library, sets no rule here.
            if (known == rank.end()) continue;
            // Equality catches a layer that links itself. A refused link adds nothing to reach, so
            // includes that depend on it are reported separately below.
            if (known->second >= rank[layer.name]) {
                broken.push_back(layer.name + " links " + link + ", which is not listed before it");
                continue;
            }
            // The linked layer stands earlier, so its set is already complete and one copy carries
            // the indirect links too. If b links a and c links b, c receives b and a.
            r.insert(reach[link].begin(), reach[link].end());
        }
    }
    for (const Source& source : sources) {
        const auto own = by_dir.find(folder_of(source.path));
        if (own == by_dir.end()) continue;
        for (const std::string& include : source.includes) {
            const auto target = by_dir.find(folder_of(include));
            // An include whose folder is no layer's, a bare file name among them, is not judged.
            if (target == by_dir.end()) continue;
            const std::string& name = target->second->name;
            if (reach[own->second->name].contains(name)) continue;
            // Each layer reaches itself, so the two ranks differ here. The message tells an
            // include of a later layer from one of an earlier layer that is merely not linked.
            const bool above = rank[name] > rank[own->second->name];
            broken.push_back(source.path + " includes " + include + ": " + name +
                             (above ? " stands above " : " is not linked by ") + own->second->name);
        }
    }
    return broken;
}

} // namespace layers
