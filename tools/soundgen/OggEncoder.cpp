/*
 * Encodes interleaved float samples into a complete Ogg Vorbis stream held in memory, using
 * libvorbis for analysis and libogg for paging. Setup comes first: VBR encoder, comment tag, DSP
 * and block state, and a stream with the given serial. The three header packets are flushed to
 * their own pages before any audio. Audio then goes in as chunks of at most 4096 frames, split per
 * channel. Blocks are pulled out, analysed and turned into packets, and their pages are appended
 * until the end-of-stream page appears. The states are cleared in the reverse order of their
 * setup.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>

namespace synth {

std::vector<std::uint8_t> encodeOgg(const std::vector<float>& interleaved, int channels, int rate,
                                    float quality, std::uint32_t serial) {
    std::vector<std::uint8_t> out;
    // An Ogg page on disk is its header bytes followed directly by its body bytes.
    const auto put = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_info vi;
    vorbis_info_init(&vi);
    // An empty result is how callers such as writeOgg detect a refused format; vi still needs
    // clearing because it was initialised.
    if (channels < 1 || vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return out;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "soundgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // A fixed serial keeps the output bytes identical across runs.
    ogg_stream_init(&os, static_cast<int>(serial));
    ogg_packet header, header_comm, header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comm, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comm);
    ogg_stream_packetin(&os, &header_code);
    ogg_page og;
    // Flushing here puts the headers on pages of their own, so the first audio packet begins a
    // fresh page.
    while (ogg_stream_flush(&os, &og) != 0)
        put(og);
    const auto width = static_cast<std::size_t>(channels);
    // Floats that do not fill a whole frame are ignored; for example, 5 floats in stereo give 2
    // frames.
    const std::size_t frames = interleaved.size() / width;
    std::size_t done = 0;
    bool eos = false;
    bool all_in = false;
    while (!eos) {
        // With 10000 frames the chunks are 4096, 4096 and 1808, then 0, which starts the ending.
        const std::size_t chunk = std::min<std::size_t>(4096, frames - done);
        if (chunk == 0) {
            // A second empty pass means draining gave no end page, so the loop stops instead of
            // spinning.
            if (all_in) break;
            vorbis_analysis_wrote(&vd, 0); // the end of the stream
            all_in = true;
        } else {
            // The analysis buffer is planar: sample c of frame done+i is read from index
            // width*(done+i)+c, so frame 3 in stereo reads 6 and 7.
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
            for (std::size_t i = 0; i < chunk; ++i)
                for (std::size_t c = 0; c < width; ++c)
                    buffer[c][i] = interleaved[width * (done + i) + c];
            vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
            done += chunk;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                // Once the end page is out, no further pages are taken.
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    put(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace synth
