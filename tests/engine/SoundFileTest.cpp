/*
 * Feeds sound files held as byte strings to normalise and checks either the bytes it leaves or the
 * reason it gives for refusing. A WAV and an Ogg file are read once, before the tests run; wavWith
 * and oggWith hand out edited copies of them, and wavFrom builds further WAVs around a given
 * format chunk. normalised makes the call and returns both results. One test lists inputs that
 * must pass, the other inputs that must be refused.
 */
#include "engine/audio/SoundFile.h"

#include "tests/support/SoundBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace sb = soundbytes;
using namespace std::string_literals;
using engine::soundfile::normalise;

namespace {

const std::string kWav = sb::read(std::string(GF_RESOURCE_DIR) + "/desktop/sounds/noammo.wav");
const std::string kOgg = sb::read(std::string(GF_TEST_SOURCE_DIR) + "/../host/fixtures/tone.ogg");

// normalise changes the vector in place and returns its reason, which the tests take as empty on
// success. Working on a copy leaves the case's own bytes for comparison.
std::string normalised(std::string bytes, std::string* why = nullptr) {
    std::vector<uint8_t> v(bytes.begin(), bytes.end());
    const std::string reason = normalise(v);
    if (why) *why = reason;
    return std::string(v.begin(), v.end());
}

// The generated WAV with one edit.
std::string wavWith(const std::function<void(std::string&)>& edit) {
    std::string w = kWav;
    edit(w);
    return w;
}

std::string oggWith(const std::function<void(std::string&)>& edit) {
    std::string o = kOgg;
    edit(o);
    // Without a new checksum on the edited first page, the file would be refused for the checksum
    // and the edited field would never be reached.
    sb::fixOggChecksum(o, 0);
    return o;
}

// An extensible fmt chunk for PCM (code 1) or float (3) with `valid` significant bits.
std::string extensibleFmt(unsigned code, unsigned channels, unsigned bits, unsigned valid) {
    std::string f(40, '\0');
    // Bytes per frame: 2 channels of 24 bits give 2 * 24 / 8 = 6.
    const unsigned align = channels * bits / 8;
    sb::put16(f, 0, 0xFFFE), sb::put16(f, 2, channels), sb::put32(f, 4, 22050);
    sb::put32(f, 8, 22050 * align), sb::put16(f, 12, align), sb::put16(f, 14, bits);
    // 22 is the length of the extension that follows the first 18 bytes, which makes up the 40 in
    // all. The significant bits sit apart from the container size, so 20 bits in a 24-bit
    // container can be expressed.
    sb::put16(f, 16, 22), sb::put16(f, 18, valid), sb::put32(f, 20, 4);
    // The sub-format GUID starts with the encoding code; the rest is the fixed tail shared by the
    // standard codes.
    const char guid[16] = {char(code), 0, 0, 0,          0, 0,    0x10,       0,
                           char(0x80), 0, 0, char(0xaa), 0, 0x38, char(0x9b), 0x71};
    f.replace(24, 16, guid, 16);
    return f;
}

std::string wavFrom(const std::string& fmtBody, const std::string& samples) {
    return sb::splice("RIFF\0\0\0\0WAVE"s, 12, sb::chunk("fmt ", fmtBody) + sb::chunk("data", samples));
}

TEST(SoundFile, WellFormedFilesPassAndAWavKeepsOnlyItsFormatAndWholeFrames) {
    // substr throws when its start lies past the end, so a fixture that is too short stops the
    // test here with a plain failure.
    ASSERT_GT(kWav.size(), sb::kSamples);
    ASSERT_GT(kOgg.size(), 100u);
    const std::string samples = kWav.substr(sb::kSamples);
    struct Case {
        const char* name;
        std::string bytes;
        std::string samplesAfter; // empty: the bytes pass unchanged
    };
    // The odd-sized chunk has 8 header bytes and 3 data bytes, so cutting at 11 past the old end
    // drops just its pad byte. In the 24-bit case 600 bytes are 100 whole frames of 6. Ogg and MP3
    // data have no expected samples, which marks them as passing through untouched.
    const Case cases[] = {
        {"generated", kWav, samples},
        {"a list and a fact chunk before the format",
         sb::splice(kWav, 12, sb::chunk("LIST", "INFOINAM\3\0\0\0ab"s) + sb::chunk("fact", "\1\2\3\4")),
         samples},
        {"an odd-sized chunk after the samples, its pad byte missing",
         sb::splice(kWav, kWav.size(), sb::chunk("junk", "xyz")).substr(0, kWav.size() + 11), samples},
        {"a cut last frame", wavWith([](std::string& w) {
             // One byte goes and the declared size shrinks with it, so the data is consistent but
             // ends in half a 2-byte frame. That half is dropped too, hence two bytes fewer in the
             // result.
             w.pop_back();
             sb::put32(w, sb::kDataSize, uint32_t(w.size() - 44));
         }),
         samples.substr(0, samples.size() - 2)},
        {"extensible 24-bit PCM", wavFrom(extensibleFmt(1, 2, 24, 20), std::string(600, '\1')),
         std::string(600, '\1')},
        {"extensible float", wavFrom(extensibleFmt(3, 1, 32, 32), std::string(400, '\2')),
         std::string(400, '\2')},
        {"ogg vorbis", kOgg, ""},
        {"mp3 with a tag", "ID3\4\0\0\0\0\0\0"s, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        const std::string out = normalised(c.bytes, &why);
        EXPECT_EQ(why, "");
        if (c.samplesAfter.empty()) {
            EXPECT_EQ(out, c.bytes);
            continue;
        }
        ASSERT_EQ(out.size(), sb::kSamples + c.samplesAfter.size());
        EXPECT_EQ(out.substr(0, 4), "RIFF");
        // The RIFF size leaves out its own 8 header bytes and must match the rewritten file, not
        // the input with its extra chunks.
        EXPECT_EQ(sb::get32(out, 4), out.size() - 8);
        EXPECT_EQ(out.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(sb::get32(out, sb::kDataSize), c.samplesAfter.size());
        EXPECT_EQ(out.substr(sb::kSamples), c.samplesAfter);
    }
    // The canonical header keeps the fields the decoders need.
    const std::string ext = normalised(wavFrom(extensibleFmt(1, 2, 24, 20), std::string(600, '\1')));
    // The extensible tag is flattened to format code 1, while the bit depth checked below stays at
    // the container's 24, not the 20 significant bits.
    EXPECT_EQ(uint8_t(ext[20]), 1); // plain PCM
    EXPECT_EQ(uint8_t(ext[sb::kChannels]), 2);
    EXPECT_EQ(sb::get32(ext, sb::kRate), 22050u);
    EXPECT_EQ(uint8_t(ext[sb::kBlockAlign]), 6);
    EXPECT_EQ(uint8_t(ext[sb::kBits]), 24);
}

// The edits mostly break one field of a good file, so that the reason can be tied to that field.
// Each case names only a part of the message, enough to tell which check refused it.
TEST(SoundFile, HeadersTheDecodersWouldTrustAreRefused) {
    using sb::put16, sb::put32;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason; // part of the reason given
    };
    // The WAV with 'no samples' declares 1 byte, less than a frame. Unprintable tag characters
    // must appear as '?' in the reason. In 'two fmt chunks' the 24 bytes from offset 12 are
    // inserted again at 36, right before the data chunk. The bad-checksum and junk cases go
    // through wavWith although they hold Ogg data, because oggWith would repair the checksum. The
    // junk byte goes in at 58, after a 28-byte page header and the 30-byte first Vorbis packet,
    // where the second page should start.
    const Case cases[] = {
        {"0 channels", wavWith([](std::string& w) { put16(w, sb::kChannels, 0); }), "0 channels"},
        {"9 channels", wavWith([](std::string& w) { put16(w, sb::kChannels, 9); }), "9 channels"},
        {"3 Hz", wavWith([](std::string& w) { put32(w, sb::kRate, 3); }), "rate of 3 Hz"},
        {"3999 Hz", wavWith([](std::string& w) { put32(w, sb::kRate, 3999); }), "rate of 3999 Hz"},
        {"400 kHz", wavWith([](std::string& w) { put32(w, sb::kRate, 400000); }), "rate of 400000 Hz"},
        {"0 bits", wavWith([](std::string& w) { put16(w, sb::kBits, 0); }), "with 0 bits"},
        {"12 bits", wavWith([](std::string& w) { put16(w, sb::kBits, 12); }), "with 12 bits"},
        {"block align", wavWith([](std::string& w) { put16(w, sb::kBlockAlign, 3); }), "block align 3"},
        {"ADPCM", wavWith([](std::string& w) { put16(w, 20, 2); }), "unsupported encoding 2"},
        {"64-bit float", wavFrom(extensibleFmt(3, 1, 64, 64), std::string(80, '\0')), "with 64 bits"},
        {"unknown sub-format", wavWith([](std::string& w) {
             // The samples are taken from the old w before the assignment replaces it.
             w = wavFrom(extensibleFmt(1, 1, 16, 16), w.substr(44));
             // The format body starts at 20 and its GUID 24 bytes later, at 44, so offset 50 is
             // GUID byte 6, beyond the code.
             w[50] = 'x'; // in the GUID's fixed tail
         }),
         "unknown sample format"},
        {"more valid bits", wavFrom(extensibleFmt(1, 1, 16, 17), std::string(80, '\0')), "more valid bits"},
        {"samples past the end", wavWith([](std::string& w) { put32(w, sb::kDataSize, uint32_t(w.size())); }),
         "data chunk runs past the end"},
        {"an odd tag past the end", sb::splice(kWav, 12, sb::chunk("a\nb\x80", "x", 0x7fffffff)),
         "a?b? chunk runs past"},
        {"a list past the end", sb::splice(kWav, 12, sb::chunk("LIST", "INFO", 0x7fffffff)),
         "LIST chunk runs past the end"},
        {"no samples", wavWith([](std::string& w) { put32(w, sb::kDataSize, 1); }), "no samples"},
        {"no data chunk", kWav.substr(0, 36), "no data chunk"},
        {"no fmt chunk", "RIFF\4\0\0\0WAVE"s + sb::chunk("data", "abcd"), "samples before their format"},
        {"two fmt chunks", sb::splice(kWav, 36, kWav.substr(12, 24)), "two fmt chunks"},
        {"fmt too short", sb::splice(kWav.substr(0, 12), 12, sb::chunk("fmt ", "\1\0\1\0"s)),
         "fmt chunk too short"},
        {"cut in the header", kWav.substr(0, 30), "runs past the end"},
        {"an hour at 4 kHz", wavWith([](std::string& w) {
             // One byte per frame at 4000 Hz makes 4000 * 1801 bytes last 1801 seconds, one more
             // than 30 minutes. Rate, alignment and bits agree with each other, so that the length
             // is the only thing left to refuse.
             put32(w, sb::kRate, 4000), put16(w, sb::kBlockAlign, 1), put16(w, sb::kBits, 8);
             w.resize(44 + 4000 * 1801);
             put32(w, sb::kDataSize, 4000 * 1801);
         }),
         "longer than 30 minutes"},
        {"empty", "", "not a WAV"},
        {"text", "just some text, not a sound", "not a WAV"},
        {"big-endian RIFF", "RIFX" + kWav.substr(4), "not a WAV"},
        {"ogg at 3 Hz", oggWith([](std::string& o) { put32(o, sb::kOggRate, 3); }), "rate of 3 Hz"},
        {"ogg with 0 channels", oggWith([](std::string& o) { o[sb::kOggChannels] = 0; }), "0 channels"},
        {"ogg opus", oggWith([](std::string& o) { o.replace(28, 8, "OpusHead"); }), "not Vorbis"},
        {"ogg bad checksum", wavWith([](std::string& w) { w = kOgg, w[50] ^= 1; }), "bad Ogg checksum"},
        {"ogg cut", kOgg.substr(0, kOgg.size() - 1), "cut inside an Ogg page"},
        {"ogg junk between pages", wavWith([](std::string& w) { w = kOgg, w.insert(58, "x"); }),
         "broken Ogg page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        normalised(c.bytes, &why);
        // An accepted file leaves why empty, so the search finds nothing and the case fails.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

} // namespace
