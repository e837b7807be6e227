// The pixel ratio SDL's window asks for when it sizes the canvas's backing store (at start and on
// every resize): the device's, but no more than puts the game's 720×1280 frame 1:1 into it, nor
// less than one device pixel per CSS pixel. The art is drawn for that frame, so a larger store
// adds no detail, only pixels to fill, and the browser scales the canvas up to the screen.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1;
    var canvas = Module['canvas'];
    var width = canvas && canvas.clientWidth || innerWidth, height = canvas && canvas.clientHeight || innerHeight;
    var cssPixelsPerFramePixel = Math.min(width / 720, height / 1280);
    if (!(cssPixelsPerFramePixel > 0)) return device;
    return Math.min(device, Math.max(1, 1 / cssPixelsPerFramePixel));
  },
});
