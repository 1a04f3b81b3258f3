#pragma once
// Which art the desktop shows: drawn at 1 or at 2 texture pixels per design unit, chosen by how tall the
// frame stands on the output, so that the art is never magnified much past its drawing nor shown at under
// half of it (SDL's renderers filter linearly, without mipmaps).
namespace host {

struct Options;

// The scale for a frame shown `frameHeight` output pixels tall.
int ChooseContentScale(int frameHeight);
// The scale for the output the run is about to open (its window's size, the display's when fullscreen;
// `--size` headless), set before anything is loaded so that the start decodes the art it will show;
// `--content-scale` fixes it for the run.
void SetStartContentScale(const Options& options);
// Follows the output: the scale for how the frame sits in it now, the textures reloaded when it changes.
void FollowContentScale();

} // namespace host
