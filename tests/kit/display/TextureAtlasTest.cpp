/*
 * Checks how an atlas description in XML becomes named textures cut from one page, and how bad
 * descriptions are reported. The tests go through fromXml, which needs a page to cut from, and
 * through parse, which fills a Description without one. Failures are checked by the returned value
 * together with a fragment of the error text, so the wording of those messages is part of what is
 * tested.
 */
#include "kit/display/TextureAtlas.h"

#include <gtest/gtest.h>

using kit::display::Texture;
using kit::display::TextureAtlas;

namespace {

TEST(TextureAtlas, ReadsRegionsFramesPivotsAndRotation) {
    auto page = Texture::placeholder(128, 64, "page");
    std::string error;
    auto atlas = TextureAtlas::fromXml(page, R"(<?xml version="1.0"?>
<TextureAtlas imagePath="ui/page.png">
  <SubTexture name="b_button" x="0" y="0" width="32" height="16"/>
  <SubTexture name="a_icon" x="32" y="0" width="10" height="12" frameX="-3" frameY="-2" frameWidth="16" frameHeight="16" pivotX="8" pivotY="8"/>
  <SubTexture name="b_bar" x="64" y="0" width="40" height="8" rotated="true"/>
</TextureAtlas>)",
                                       error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->imagePath(), "ui/page.png");
    // order() keeps the sequence of the document, while names() filters by prefix and sorts, so
    // b_bar comes before b_button there.
    EXPECT_EQ(atlas->order(), (std::vector<std::string>{"b_button", "a_icon", "b_bar"}));
    EXPECT_EQ(atlas->names("b_"), (std::vector<std::string>{"b_bar", "b_button"}));
    auto icon = atlas->texture("a_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "a_icon");
    // With a frame, width() is the frame's 16 while regionWidth() stays at the 10 texels stored on
    // the page.
    EXPECT_FLOAT_EQ(icon->width(), 16);
    EXPECT_FLOAT_EQ(icon->regionWidth(), 10);
    EXPECT_EQ(atlas->region("a_icon")->pivotX.value_or(0), 8);
    auto bar = atlas->texture("b_bar");
    // The region is 40 x 8 on the page; rotated="true" swaps the sides, so the texture reports 8 x
    // 40.
    EXPECT_FLOAT_EQ(bar->width(), 8);
    EXPECT_FLOAT_EQ(bar->height(), 40);
    EXPECT_EQ(atlas->texture("missing"), nullptr);
    EXPECT_EQ(icon->root(), page.get());
}

TEST(TextureAtlas, MalformedFilesGiveAnError) {
    struct Case {
        const char* xml;
        const char* fragment;
    };
    // "nan" has a case of its own because number parsers such as strtod accept it, and a NaN
    // passes a "less than zero" check. The last case reaches x = 60 + 8 = 68 on a page 64 wide.
    const Case cases[] = {
        {"<TextureAtlas><SubTexture name=\"a\"", "line 1: malformed XML"},
        {"<Atlas/>", "not <TextureAtlas>"},
        {"", "malformed XML"},
        {"<TextureAtlas>\n<SubTexture x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></TextureAtlas>",
         "line 2: SubTexture without a name"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"zero\" y=\"0\" width=\"1\" "
         "height=\"1\"/></TextureAtlas>",
         "x is not a number"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"1\"/></TextureAtlas>",
         "missing height"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"-1\" "
         "height=\"1\"/></TextureAtlas>",
         "negative size"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"0\" y=\"0\" width=\"nan\" "
         "height=\"1\"/></TextureAtlas>",
         "width is not a number"},
        {"<TextureAtlas><SubTexture name=\"a\" x=\"60\" y=\"0\" width=\"8\" "
         "height=\"1\"/></TextureAtlas>",
         "lies outside the 64 x 64 page"},
    };
    auto page = Texture::placeholder(64, 64);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(TextureAtlas::fromXml(page, c.xml, error), nullptr) << c.xml;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.xml << " gave: " << error;
    }
}

} // namespace

// A large description parses whole; an error deep inside still names its line.
TEST(TextureAtlas, LargeDescriptionsNameTheLineOfAnError) {
    std::string xml = "<TextureAtlas>\n";
    for (int i = 0; i < 20000; ++i) {
        xml += "<SubTexture name=\"r" + std::to_string(i) +
               "\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>\n";
    }
    TextureAtlas::Description description;
    std::string error;
    // The closing tag goes into a temporary string, so xml stays open for the faulty element added
    // below.
    ASSERT_TRUE(TextureAtlas::parse(xml + "</TextureAtlas>", description, error)) << error;
    EXPECT_EQ(description.regions.size(), 20000u);
    xml += "<SubTexture x=\"0\"/>\n</TextureAtlas>";
    EXPECT_FALSE(TextureAtlas::parse(xml, description, error));
    EXPECT_EQ(error, "line 20002: SubTexture without a name");
}
