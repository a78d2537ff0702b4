/*
 * Writes generated pixmaps to disk. saveImages joins each relative path to the root, creates its
 * parent folders and picks the encoder by extension: JPEG through libjpeg for paths ending in
 * ".jpg", PNG otherwise. saveJpeg converts each ARGB pixel row to packed RGB bytes, dropping
 * alpha, and writes one scanline at a time.
 */
#include "AssetFiles.h"

#include "platform/Files.h"

#include <cstdio>
#include <jpeglib.h>

namespace art {

bool saveJpeg(const platform::Pixmap& pixmap, const std::string& path, int quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(pixmap.width());
    info.image_height = static_cast<JDIMENSION>(pixmap.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Full-resolution colour: night skies band badly with halved chroma.
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 1;
    // Builds Huffman tables for this image, giving smaller files at the cost of an extra pass.
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(pixmap.width()) * 3);
    for (int y = 0; y < pixmap.height(); ++y) {
        for (int x = 0; x < pixmap.width(); ++x) {
            std::uint32_t argb = pixmap.readPixel(x, y);
            row[x * 3 + 0] = static_cast<JSAMPLE>((argb >> 16) & 255);
            row[x * 3 + 1] = static_cast<JSAMPLE>((argb >> 8) & 255);
            row[x * 3 + 2] = static_cast<JSAMPLE>(argb & 255);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered write errors show up here, so the result of fclose decides success.
    return std::fclose(file) == 0;
}

bool saveImages(const std::string& root, const std::vector<NamedImage>& images) {
    bool ok = true;
    for (const NamedImage& image : images) {
        std::string path = root + "/" + image.path;
        // Example: root "repo", path "assets/images/a.png" creates "repo/assets/images".
        platform::createFolders(path.substr(0, path.rfind('/')));
        // The test is case-sensitive, so ".JPG" or ".jpeg" is written as PNG.
        bool jpeg = image.path.size() > 4 && image.path.substr(image.path.size() - 4) == ".jpg";
        bool written = jpeg ? saveJpeg(image.pixmap, path, PICTURE_QUALITY)
                            : platform::savePng(image.pixmap, path);
        if (written)
            std::printf("wrote %s (%dx%d)\n", image.path.c_str(), image.pixmap.width(),
                        image.pixmap.height());
        else
            std::printf("could not write %s\n", image.path.c_str());
        // A failure is remembered, but the loop still tries the remaining images.
        ok = ok && written;
    }
    return ok;
}

} // namespace art
