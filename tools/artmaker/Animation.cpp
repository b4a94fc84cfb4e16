#include "Animation.h"

namespace art {

namespace {

// A still property: "a": 0 and its value "k".
std::string still(const std::string& value) { return "{\"a\": 0, \"k\": " + value + "}"; }

} // namespace

std::string animation(int w, int h, int frames, const std::string& region) {
    const std::string W = std::to_string(w), H = std::to_string(h), F = std::to_string(frames);
    return "{\"v\": \"5.5.2\", \"fr\": 30, \"ip\": 0, \"op\": " + F + ", \"w\": " + W +
           ", \"h\": " + H + ", \"nm\": \"" + region + "\", \"ddd\": 0, \"markers\": [],\n" +
           " \"assets\": [{\"id\": \"image_0\", \"w\": " + W + ", \"h\": " + H +
           ", \"u\": \"\", \"p\": \"" + region + ".png\", \"e\": 0}],\n" +
           " \"layers\": [{\"ddd\": 0, \"ind\": 1, \"ty\": 2, \"nm\": \"body\", "
           "\"refId\": \"image_0\", \"sr\": 1, \"ao\": 0, \"ip\": 0, \"op\": " +
           F + ", \"st\": 0, \"bm\": 0,\n  \"ks\": {\"o\": " + still("100") +
           ", \"r\": " + still("0") + ", \"p\": " + still("[0, 0, 0]") +
           ", \"a\": " + still("[0, 0, 0]") + ", \"s\": " + still("[100, 100, 100]") + "}}]}\n";
}

} // namespace art
