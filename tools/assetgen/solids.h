#pragma once
// Small solid models (bodies turned on a lathe, plates, rods, discs, spheres)
// seen from any angle: projected, hidden surfaces removed, each face lit from
// one side and dithered along its material's ramp, with ink lines where one
// part passes in front of another. The aircraft of the illustrated pages and
// the objects of the newspaper photographs are built from these.
#include <functional>
#include <vector>

#include "canvas.h"
#include "paint.h"

namespace vx::assetgen {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

struct Material {
    Ramp ramp;          // dark to light
    double bias = 0;    // added to the lit level
    double contrast = 1;  // how strongly the light changes the level
    int stipple = 16;   // drawn only where the 4 x 4 threshold is below this: 16 solid, 8 a half-tone blur
    // optional: the colour of a point of the surface (model coordinates), or -1 for the ramp's
    std::function<int(const Vec3& p, double level, int x, int y)> paint;
};

// Where the model is seen from: turned by `yaw` about its upright axis, tipped
// towards the viewer by `pitch` (we see its top), banked by `roll` on the
// screen; `scale` pixels a model unit, the model's origin at (cx, cy).
struct View {
    double yaw = 0, pitch = 0, roll = 0;
    double scale = 1;
    double cx = 0, cy = 0;
    Vec3 light{-0.55, 0.7, 0.45};  // towards the light, in view space: upper left, in front
};

class Solids {
public:
    int material(Material m);
    // a new part: ink is drawn where one part passes in front of another
    int part() { return next_part_++; }

    void tri(const Vec3& a, const Vec3& b, const Vec3& c, int mat, int part);
    void quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, int mat, int part);
    // A body of revolution along x from x0 to x1: at t (0..1) the section is an
    // ellipse of half-height ry(t), half-width rz(t), its centre at height yc(t).
    void lathe(double x0, double x1, const std::function<void(double t, double& ry, double& rz, double& yc)>& section,
               int mat, int part, int along = 28, int around = 18);
    // A flat convex plate with its outline in order, thickened by `thick` along `normal`.
    void plate(const std::vector<Vec3>& outline, const Vec3& normal, double thick, int mat, int part);
    // A round rod from a to b.
    void rod(const Vec3& a, const Vec3& b, double radius, int mat, int part, int sides = 6);
    // A box with its corner at `lo` and the opposite one at `hi`.
    void box(const Vec3& lo, const Vec3& hi, int mat, int part);
    // A disc of radius r about `centre`, facing along the axis (0 x, 1 y, 2 z).
    void disc(const Vec3& centre, double r, int axis, int mat, int part);
    void sphere(const Vec3& centre, double r, int mat, int part, int rings = 12, int segments = 20);

    // The model on a clear layer of w x h; ink lines where parts overlap, and round the whole when `ink` >= 0.
    Canvas render(const View& view, int w, int h, int ink) const;

private:
    struct Tri {
        Vec3 a, b, c;
        int mat, part;
    };
    std::vector<Tri> tris_;
    std::vector<Material> mats_;
    int next_part_ = 0;
};

Vec3 v3(double x, double y, double z);
// Where a model point lands on the screen (x, y) and how near it is (z).
Vec3 project(const View& view, const Vec3& p);

}  // namespace vx::assetgen
