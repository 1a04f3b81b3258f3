/*
 * Turns a Recording into a fixed-size header followed by a body, and back. Encoding writes the
 * body first, compresses it, and puts its sizes and checksum into the header. Decoding goes the
 * other way and checks each layer before the next: the header and versions, the stored size and
 * checksum, the unpacked size, then the body's fields. The writers and readers of the body must
 * keep the same order of fields, since nothing in the bytes marks where one ends. Pointer events
 * also depend on the events before them, so they read only from the start.
 */
#include "host/common/replay/ReplayCodec.h"

#include "host/common/replay/ByteCoding.h"

#include <cmath>
#include <cstring>

#ifdef GF_ZLIB
#include <zlib.h>
#endif

namespace host::replay {

namespace {

constexpr char kMagic[4] = {'G', 'F', 'R', 'P'};
// In the order encode writes: magic, format, method, simulation, score, stage, time, wave, frames,
// body size, stored size, checksum; 43 bytes in all.
constexpr std::size_t kHeaderSize = 4 + 1 + 1 + 4 + 4 + 1 + 8 + 4 + 4 + 4 + 4 + 4;
// Bounds a damaged file cannot talk the reader past.
constexpr std::uint64_t kMaxBody = 64u << 20;
constexpr std::uint64_t kMaxFrames = 50'000'000;
constexpr std::uint64_t kMaxEntries = 100'000;
constexpr std::size_t kMaxText = 1 << 20;

enum : std::uint8_t { RAW = 0, ZLIB = 1 };

// FNV-1a over the bytes; the cast to an unsigned byte keeps chars above 127 from being
// sign-extended into the hash.
std::uint32_t fnv1a(const char* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ std::uint8_t(data[i])) * 16777619u;
    return h;
}

bool isTouch(EventKind k) {
    return k == EventKind::TOUCH_BEGAN || k == EventKind::TOUCH_MOVED || k == EventKind::TOUCH_ENDED ||
           k == EventKind::TOUCH_CANCELLED;
}

bool hasCode(EventKind k) {
    switch (k) {
    case EventKind::KEY_DOWN:
    case EventKind::KEY_UP:
    case EventKind::PAD_DOWN:
    case EventKind::PAD_UP:
    case EventKind::PAD_CONNECTED:
    case EventKind::FULLSCREEN:
        return true;
    default:
        return false;
    }
}

// The pointer's motion, most of the events, goes as the step from the last position.
struct EventCoder {
    // Both directions begin at 0, 0 and must update these on the same kinds of event, or every
    // later position is off. Pointer x values of 100, 103, 101 are written as 100, 3, -2.
    int lastX = 0, lastY = 0;

    void write(ByteWriter& w, const InputEvent& e) {
        w.u8(std::uint32_t(e.kind));
        if (isTouch(e.kind) || e.kind == EventKind::PAD_STICK) {
            w.varint(std::uint32_t(e.code));
            w.f32(e.x);
            w.f32(e.y);
        } else if (e.kind == EventKind::MOUSE_MOVED || e.kind == EventKind::RIGHT_DOWN ||
                   e.kind == EventKind::RIGHT_UP) {
            // The fraction is dropped before the difference is taken, so rounding never builds up
            // over a long motion.
            const int x = int(e.x), y = int(e.y);
            w.zigzag(x - lastX);
            w.zigzag(y - lastY);
            lastX = x;
            lastY = y;
        } else if (hasCode(e.kind)) {
            // Kinds that match no branch, such as BACKGROUND, are the kind byte alone.
            w.varint(std::uint32_t(e.code));
        }
    }

    bool read(ByteReader& r, InputEvent& e) {
        const std::uint32_t kind = r.u8();
        // Tested before the cast, so that no value outside the enum gets into an event.
        if (kind >= std::uint32_t(EventKind::COUNT)) return false;
        e.kind = EventKind(kind);
        if (isTouch(e.kind) || e.kind == EventKind::PAD_STICK) {
            e.code = int(r.count(255));
            e.x = r.f32();
            e.y = r.f32();
            // A NaN or an infinity fails the whole read, since these values go to the game as
            // positions.
            if (!std::isfinite(e.x) || !std::isfinite(e.y)) return false;
        } else if (e.kind == EventKind::MOUSE_MOVED || e.kind == EventKind::RIGHT_DOWN ||
                   e.kind == EventKind::RIGHT_UP) {
            // Summed in 64 bits, so that the range can be tested before narrowing to int.
            const std::int64_t x = lastX + r.zigzag(), y = lastY + r.zigzag();
            // Up to 2^24 a float holds every whole number exactly, so the positions below convert
            // without loss.
            if (x < -(1 << 24) || x > (1 << 24) || y < -(1 << 24) || y > (1 << 24)) return false;
            lastX = int(x);
            lastY = int(y);
            e.x = float(lastX);
            e.y = float(lastY);
        } else if (hasCode(e.kind)) {
            e.code = int(r.count(65535));
        }
        return r.ok();
    }
};

void writeStore(ByteWriter& w, const Recording& rec) {
    w.varint(rec.store.size());
    for (const auto& [key, value] : rec.store) {
        w.text(key);
        w.u8(std::uint32_t(value.type));
        w.text(value.text);
    }
}

// The time steps as runs of one value: a window's steps are mostly the same.
void writeSteps(ByteWriter& w, const std::vector<Frame>& frames) {
    // Steps of 0.016, 0.016, 0.033 become the runs (2, 0.016) and (1, 0.033).
    std::vector<std::pair<std::uint32_t, float>> runs;
    for (const Frame& f : frames) {
        // Compares the bits, not the values: 0 and -0 stay apart, and each step comes back exactly
        // as it was.
        if (!runs.empty() && std::memcmp(&runs.back().second, &f.dt, 4) == 0)
            ++runs.back().first;
        else
            runs.push_back({1, f.dt});
    }
    w.varint(runs.size());
    for (const auto& [n, dt] : runs) {
        w.varint(n);
        w.f32(dt);
    }
}

void writeEvents(ByteWriter& w, const std::vector<Frame>& frames) {
    // The total goes first because the events are one flat list, with no count for each frame.
    std::size_t count = 0;
    for (const Frame& f : frames)
        count += f.events.size();
    w.varint(count);
    EventCoder coder;
    std::size_t last = 0;
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (const InputEvent& e : frames[i].events) {
            // The distance from the frame of the previous event: events in frames 2, 2 and 5 are
            // written as 2, 0, 3. Frames without input cost nothing here.
            w.varint(i - last);
            last = i;
            coder.write(w, e);
        }
}

std::string body(const Recording& rec) {
    ByteWriter w;
    w.varint(std::uint32_t(rec.frameWidth));
    w.varint(std::uint32_t(rec.frameHeight));
    // Bit 0 is continued and bit 1 is startedInStep, so a continued game started in a step gives
    // 3. The demo flag is not written.
    w.u8((rec.continued ? 1 : 0) | (rec.startedInStep ? 2 : 0));
    w.varint(std::uint32_t(rec.firstWave));
    for (std::uint16_t v : rec.randomBefore)
        w.fixed(v, 2);
    for (std::uint16_t v : rec.randomAfter)
        w.fixed(v, 2);
    w.f32(rec.startDt);
    w.f32(rec.playTime);
    w.varint(rec.buttonTimers.size());
    for (float t : rec.buttonTimers)
        w.f32(t);
    writeStore(w, rec);
    w.varint(rec.frames.size());
    writeSteps(w, rec.frames);
    writeEvents(w, rec.frames);
    w.varint(rec.checksums.size());
    for (std::uint32_t c : rec.checksums)
        w.fixed(c, 4);
    return w.out;
}

bool readStore(ByteReader& r, Recording& rec) {
    const std::uint64_t n = r.count(kMaxEntries);
    for (std::uint64_t i = 0; i < n && r.ok(); ++i) {
        std::string key = r.text(kMaxText);
        const std::uint32_t type = r.u8();
        // String is taken as the highest type, so a type added after it would be refused here.
        if (type > std::uint32_t(engine::UserDefault::Type::String)) return false;
        // A key that comes twice keeps its later value.
        rec.store[std::move(key)] = {engine::UserDefault::Type(type), r.text(kMaxText)};
    }
    return r.ok();
}

bool readSteps(ByteReader& r, Recording& rec, std::uint64_t frames) {
    const std::uint64_t runs = r.count(frames);
    for (std::uint64_t i = 0; i < runs && r.ok(); ++i) {
        // The limit is what is still missing: with 100 frames announced and 70 read, a run may
        // cover 30 at most.
        const std::uint64_t n = r.count(frames - rec.frames.size());
        const float dt = r.f32();
        // An empty run is refused as well, so each run that passes adds at least one frame.
        if (!std::isfinite(dt) || dt < 0 || n == 0) return false;
        rec.frames.resize(rec.frames.size() + n, Frame{dt, {}});
    }
    // Runs that add up to fewer frames than announced fail here.
    return r.ok() && rec.frames.size() == frames;
}

bool readEvents(ByteReader& r, Recording& rec) {
    const std::uint64_t n = r.count(kMaxFrames);
    EventCoder coder;
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < n && r.ok(); ++i) {
        frame += r.varint();
        InputEvent e;
        // The frames must exist already, so readSteps has to run first; the index is tested before
        // the event is read.
        if (frame >= rec.frames.size() || !coder.read(r, e)) return false;
        rec.frames[frame].events.push_back(e);
    }
    return r.ok();
}

bool readBody(const std::string& bytes, Recording& rec) {
    ByteReader r(bytes.data(), bytes.size());
    rec.frameWidth = int(r.count(16384));
    rec.frameHeight = int(r.count(16384));
    const std::uint32_t how = r.u8();
    rec.continued = how & 1;
    rec.startedInStep = how & 2;
    rec.firstWave = int(r.count(10000));
    for (std::uint16_t& v : rec.randomBefore)
        v = std::uint16_t(r.fixed(2));
    for (std::uint16_t& v : rec.randomAfter)
        v = std::uint16_t(r.fixed(2));
    rec.startDt = r.f32();
    rec.playTime = r.f32();
    const std::uint64_t timers = r.count(kMaxEntries);
    for (std::uint64_t i = 0; i < timers && r.ok(); ++i)
        rec.buttonTimers.push_back(r.f32());
    // The sizes and times are checked here in one go, before the longer parts are read.
    if (!r.ok() || rec.frameWidth < 1 || rec.frameHeight < 1 || !std::isfinite(rec.startDt) ||
        !std::isfinite(rec.playTime))
        return false;
    if (!readStore(r, rec)) return false;
    const std::uint64_t frames = r.count(kMaxFrames);
    // The body repeats the header's frame count, and a file where the two differ is refused.
    if (!r.ok() || frames != rec.summary.frames) return false;
    rec.frames.clear();
    if (!readSteps(r, rec, frames) || !readEvents(r, rec)) return false;
    // One checksum for each full interval: 150 frames allow two at most.
    const std::uint64_t sums = r.count(frames / kCheckpointInterval);
    for (std::uint64_t i = 0; i < sums && r.ok(); ++i)
        rec.checksums.push_back(std::uint32_t(r.fixed(4)));
    // Bytes left over after the last checksum make the body invalid too.
    return r.ok() && r.atEnd();
}

bool compress(const std::string& raw, std::string& out, std::uint8_t& method) {
#ifdef GF_ZLIB
    // compressBound gives the largest size the result can take. compress2 then sets size to the
    // bytes really used, and the buffer is cut to that.
    uLongf size = compressBound(uLong(raw.size()));
    out.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), 9) == Z_OK) {
        out.resize(size);
        method = ZLIB;
        return true;
    }
#endif
    // Reached without zlib or when compression fails: the body is stored as it is, so encoding
    // still gives a whole file.
    out = raw;
    method = RAW;
    return true;
}

// Succeeds only when the result has exactly rawSize bytes. A ZLIB body in a build without zlib
// falls through to false.
bool expand(const std::string& stored, std::uint8_t method, std::uint64_t rawSize, std::string& out) {
    if (method == RAW) {
        out = stored;
        return out.size() == rawSize;
    }
#ifdef GF_ZLIB
    if (method == ZLIB) {
        // Allocates what the header claims, so the caller must have bounded rawSize first, as
        // decode does with kMaxBody.
        out.resize(rawSize);
        uLongf size = uLongf(rawSize);
        const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                                  reinterpret_cast<const Bytef*>(stored.data()), uLong(stored.size()));
        return rc == Z_OK && size == rawSize;
    }
#endif
    return false;
}

Decoded failed(DecodeStatus status, std::string error) {
    return {status, std::move(error)};
}

} // namespace

std::string encode(const Recording& rec) {
    const std::string raw = body(rec);
    std::string stored;
    std::uint8_t method = RAW;
    compress(raw, stored, method);
    ByteWriter w;
    w.out.append(kMagic, 4);
    w.u8(std::uint32_t(rec.formatVersion));
    w.u8(method);
    w.fixed(std::uint32_t(rec.simulationVersion), 4);
    w.fixed(std::uint32_t(rec.summary.score), 4);
    w.u8(std::uint32_t(rec.summary.stage));
    w.fixed(std::uint64_t(rec.summary.time), 8);
    w.fixed(std::uint32_t(rec.summary.wave), 4);
    w.fixed(rec.summary.frames, 4);
    w.fixed(raw.size(), 4);
    w.fixed(stored.size(), 4);
    // Covers the stored bytes, not the unpacked ones, so damage is found before anything is
    // uncompressed. The header itself is not covered.
    w.fixed(fnv1a(stored.data(), stored.size()), 4);
    return w.out + stored;
}

Decoded decodeSummary(const std::string& bytes, Recording& out) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0)
        return failed(DecodeStatus::DAMAGED, "not a recording");
    ByteReader r(bytes.data() + 4, kHeaderSize - 4);
    out.formatVersion = int(r.u8());
    // Tested before any later field is read, since their places hold for this format only.
    if (out.formatVersion != kFormatVersion)
        return failed(DecodeStatus::OTHER_FORMAT, "file format " + std::to_string(out.formatVersion) +
                                                      ", this build reads " + std::to_string(kFormatVersion));
    r.u8(); // the compression, for decode
    out.simulationVersion = int(r.fixed(4));
    out.summary.score = int(std::int32_t(r.fixed(4)));
    out.summary.stage = int(r.u8());
    out.summary.time = std::int64_t(r.fixed(8));
    out.summary.wave = int(std::int32_t(r.fixed(4)));
    out.summary.frames = std::uint32_t(r.fixed(4));
    // Comes after the summary is read, so a list can still show the score and stage of a game this
    // build will not play.
    if (out.simulationVersion != kSimulationVersion)
        return failed(DecodeStatus::OTHER_SIMULATION,
                      "recorded by simulation version " + std::to_string(out.simulationVersion) +
                          ", this build plays " + std::to_string(kSimulationVersion));
    if (out.summary.stage < 1 || out.summary.stage > 3 || out.summary.frames > kMaxFrames)
        return failed(DecodeStatus::DAMAGED, "a summary out of range");
    return {DecodeStatus::OK, {}};
}

Decoded decode(const std::string& bytes, Recording& out) {
    // Starts from an empty recording, since readBody appends timers and checksums to what is
    // there.
    out = Recording{};
    Decoded head = decodeSummary(bytes, out);
    if (head.status != DecodeStatus::OK) return head;
    // The header's last 12 bytes, from offset 31: the body's size, the stored size and the
    // checksum.
    ByteReader r(bytes.data() + kHeaderSize - 12, 12);
    const std::uint64_t rawSize = r.fixed(4), storedSize = r.fixed(4);
    const auto sum = std::uint32_t(r.fixed(4));
    const std::string stored = bytes.substr(kHeaderSize);
    if (storedSize != stored.size() || rawSize > kMaxBody)
        return failed(DecodeStatus::DAMAGED, "cut short or too long");
    if (fnv1a(stored.data(), stored.size()) != sum) return failed(DecodeStatus::DAMAGED, "a bad checksum");
    std::string raw;
    // Byte 5 is the method, after the four magic bytes and the format version.
    if (!expand(stored, std::uint8_t(bytes[5]), rawSize, raw))
        return failed(DecodeStatus::DAMAGED, "cannot be uncompressed");
    if (!readBody(raw, out)) return failed(DecodeStatus::DAMAGED, "its frames do not read");
    return {DecodeStatus::OK, {}};
}

} // namespace host::replay
