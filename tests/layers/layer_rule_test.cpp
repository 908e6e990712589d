/*
 * Holds the includes of the source tree to the layers that the build lists in layers.txt. Two
 * tests pass that list and the real sources to layers::violations, one as they are and one with a
 * bad include planted. The last runs the same check on a small made-up list.
 */
#include "tests/layers/layer_rule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using layers::Layer;
using layers::Source;

namespace {

std::vector<Layer> registered_layers() {
    std::ifstream in(QIX_BINARY_DIR "/layers.txt");
    return layers::read_layers(in);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

} // namespace

TEST(LayerRule, TheTreeKeepsIt) {
    const auto layers = registered_layers();
    // A missing file gives a failed stream, not an exception, so an empty list has to be caught
    // here.
    ASSERT_GT(layers.size(), 10u) << "layers.txt was not written by the build";
    const auto sources = layers::read_sources(QIX_SOURCE_DIR, layers);
    EXPECT_EQ(joined(layers::violations(layers, sources)), "");
    EXPECT_EQ(joined(layers::sources_outside_layers(QIX_SOURCE_DIR, layers)), "");
}

// The same check must see one wrong include planted in the real tree: the lowest floor
// reaching the top one.
TEST(LayerRule, AnIncludeOfTheTopFloorFromTheBottomIsFound) {
    const auto layers = registered_layers();
    auto sources = layers::read_sources(QIX_SOURCE_DIR, layers);
    ASSERT_FALSE(sources.empty());
    auto pc = std::find_if(sources.begin(), sources.end(),
                           [](const Source& s) { return s.path.starts_with("pc/"); });
    ASSERT_NE(pc, sources.end());
    pc->includes.push_back("app/start_up.h");
    const auto found = layers::violations(layers, sources);
    // A violation already in the tree would add its own message and fail this test too.
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("app/start_up.h: qix_app stands above qix_pc"), std::string::npos);
}

TEST(LayerRule, CasesOfIncludesAndLinks) {
    // From the third word on, a line names what the layer links. List order sets the height: mid
    // (second) including side (third) reaches upwards, while side including mid reaches down to a
    // layer it does not link.
    std::istringstream list("low low\n"
                            "mid mid low ZLIB::ZLIB\n"
                            "side side low\n"
                            "top top mid side\n"
                            "bad bad low late\n"
                            "late late\n");
    const auto layers = layers::read_layers(list);
    struct Case {
        const char* source;
        const char* include;
        const char* broken; // "" when the include is allowed
    };
    const Case cases[] = {
        {"top/a.cpp", "top/a.h", ""},
        {"top/a.cpp", "mid/m.h", ""},
        {"top/a.cpp", "low/l.h", ""}, // through mid
        {"mid/m.cpp", "low/l.h", ""},
        {"mid/m.cpp", "nowhere/x.h", ""},
        {"low/l.cpp", "mid/m.h", "low/l.cpp includes mid/m.h: mid stands above low"},
        {"mid/m.cpp", "side/s.h", "mid/m.cpp includes side/s.h: side stands above mid"},
        {"side/s.cpp", "mid/m.h", "side/s.cpp includes mid/m.h: mid is not linked by side"},
    };
    for (const Case& c : cases) {
        const auto found = layers::violations(layers, {{c.source, {c.include}}});
        std::vector<std::string> expected;
        // The list itself is at fault here, as late comes after bad, so this message precedes the
        // include's own in every case.
        expected.push_back("bad links late, which is not listed before it");
        if (*c.broken) expected.push_back(c.broken);
        EXPECT_EQ(found, expected) << c.source << " -> " << c.include;
    }
}
