#pragma once
// Texture pixels per design unit for what this thread draws now. Pictures are laid out in design units
// (the 768-high frame); a canvas is that many times larger in pixels, so a picture drawn at 2 has the
// geometry of the one drawn at 1, with four times the pixels.
namespace assetgen {

int drawScale();

// Sets the scale for this thread while it lives.
class ScopedDrawScale {
public:
    explicit ScopedDrawScale(int scale);
    ~ScopedDrawScale();
    ScopedDrawScale(const ScopedDrawScale&) = delete;
    ScopedDrawScale& operator=(const ScopedDrawScale&) = delete;

private:
    int previous;
};

} // namespace assetgen
