#pragma once

#include <string>

// Where Symbol.print draws: the framework's immediate text and image drawing. Tests
// derive from it to list the calls.
class SymbolCanvas {
public:
    virtual ~SymbolCanvas() = default;
    virtual int align();
    virtual double textsize();
    virtual void settextsize(double size);
    virtual void display(int x, int y, const std::string& text, int colour, double alpha);
    virtual double textwidth(const std::string& text);
    virtual void imagescale(double scale);
    virtual void imagealpha(double alpha);
    virtual void drawimage(int x, int y, const std::string& name);
    virtual int imagewidth(const std::string& name);
    virtual void drawtile(int x, int y, const std::string& tileset, int tile);
};
