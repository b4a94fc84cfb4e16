#pragma once

#include "kit/gpu/Rect.h"

namespace kit::gpu {

// A 2x3 affine matrix mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
// translate, scale, rotate, skew and concat append their operation after the
// transform already in the matrix, so the last call acts last.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identityMatrix() { return {}; }
    void identity() { *this = Matrix{}; }
    void setTo(double na, double nb, double nc, double nd, double ntx, double nty);
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    // Radians; positive turns clockwise on screen (y down).
    void rotate(double radians);
    void skew(double skewX, double skewY);
    // this = this followed by other.
    void concat(const Matrix& other);
    // Returns false (and leaves the matrix) when it cannot be inverted.
    bool invert();

    double transformX(double x, double y) const { return a * x + c * y + tx; }
    double transformY(double x, double y) const { return b * x + d * y + ty; }
    // The axis-aligned bounds of a rectangle after the transform.
    Rect transformRect(const Rect& r) const;
    bool operator==(const Matrix&) const = default;
};

// m1 followed by m2.
Matrix operator*(const Matrix& m1, const Matrix& m2);

} // namespace kit::gpu
