/*
 * Builds, combines and inverts 2x3 affine transforms, with new operations acting after what the
 * matrix already holds. rotate and operator* go through concat, while scale and skew write the
 * same product out directly.
 */
#include "kit/gpu/Matrix.h"

#include <algorithm>
#include <cmath>

namespace kit::gpu {

void Matrix::setTo(double na, double nb, double nc, double nd, double ntx, double nty) {
    a = na;
    b = nb;
    c = nc;
    d = nd;
    tx = ntx;
    ty = nty;
}

void Matrix::translate(double dx, double dy) {
    tx += dx;
    ty += dy;
}

// The offset is scaled too, because the scale acts last: translate(10, 0) then scale(2, 2) gives
// tx = 20, the other order tx = 10.
void Matrix::scale(double sx, double sy) {
    setTo(a * sx, b * sy, c * sx, d * sy, tx * sx, ty * sy);
}

void Matrix::rotate(double radians) {
    double cs = std::cos(radians);
    double sn = std::sin(radians);
    concat(Matrix{cs, sn, -sn, cs, 0, 0});
}

void Matrix::skew(double skewX, double skewY) {
    double sinX = std::sin(skewX), cosX = std::cos(skewX);
    double sinY = std::sin(skewY), cosY = std::cos(skewY);
    setTo(a * cosY - b * sinX, a * sinY + b * cosX, c * cosY - d * sinX, c * sinY + d * cosX,
          tx * cosY - ty * sinX, tx * sinY + ty * cosX);
}

// All six products are worked out before setTo stores the first one, so m may be this same matrix.
void Matrix::concat(const Matrix& m) {
    setTo(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
          tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
}

bool Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) return false;
    // For a scale of 2 with tx = 10, det is 4, the new a is 0.5 and the new tx is -20 / 4 = -5.
    Matrix m{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    *this = m;
    return true;
}

// All four corners are tried because a rotation or a negative scale can make a different one the
// extreme: scale(-1, 1) turns x 0..10 into -10..0.
Rect Matrix::transformRect(const Rect& r) const {
    const double xs[2] = {r.x, r.x + r.width};
    const double ys[2] = {r.y, r.y + r.height};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (double px : xs) {
        for (double py : ys) {
            double qx = transformX(px, py), qy = transformY(px, py);
            minX = std::min(minX, qx);
            maxX = std::max(maxX, qx);
            minY = std::min(minY, qy);
            maxY = std::max(maxY, qy);
        }
    }
    return Rect{static_cast<float>(minX), static_cast<float>(minY), static_cast<float>(maxX - minX),
                static_cast<float>(maxY - minY)};
}

Matrix operator*(const Matrix& m1, const Matrix& m2) {
    Matrix r = m1;
    r.concat(m2);
    return r;
}

} // namespace kit::gpu
