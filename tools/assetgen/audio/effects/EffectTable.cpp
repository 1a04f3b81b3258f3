/*
 * Builds the list of named effects and renders it to WAV files. Each recipe goes through finished,
 * which trims and sets the peak, and the writer then turns down whatever comes too close in
 * loudness to the shot. Because shotLoudnessDb uses the same finishing step as the writer, it
 * measures the shot exactly as it is written.
 */
#include "audio/effects/EffectTable.h"

#include "audio/dsp/Loudness.h"
#include "audio/effects/Layers.h"
#include "audio/effects/Recipes.h"
#include "audio/wav/WavWriter.h"

#include <cstdio>

namespace assetgen::audio::fx {

namespace {

constexpr float kEffectPeak = -3.0f;
constexpr float kTapPeak = -12.0f;
constexpr float kRefusalPeak = -9.0f; // a UI answer too, but it must be heard over the game
constexpr float kUnderTheShot = 1.0f; // dB of loudness every other effect keeps below the shot

// Pads to two digits, so "zombie" with 1 gives zombie01 and with 10 gives zombie10. A name longer
// than 31 characters would be cut off.
std::string numbered(const char* prefix, int n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", prefix, n);
    return name;
}

std::vector<EffectSpec> buildTable() {
    std::vector<EffectSpec> t = {
        {"ui_btn_tap", buttonTap, kTapPeak},
        {"disabled", disabledBuzz, kRefusalPeak},
        {"item_pickup", itemPickup, kEffectPeak},
        {"achievement_unlocked", achievementFanfare, kEffectPeak},
        {"clean_stage", cleanStageChime, kEffectPeak},
        {"multikill", multikillStinger, kEffectPeak},
        {"shotgun_shot", shotgunShot, kEffectPeak},
        {"shotgun_pump", shotgunPump, kEffectPeak},
        {"shotgun_reload", shotgunReload, kEffectPeak},
        {"shotgun_full", shotgunFull, kEffectPeak},
        {"player_grunt1", [] { return playerGrunt(1); }, kEffectPeak},
        {"player_grunt2", [] { return playerGrunt(2); }, kEffectPeak},
        {"noammo", noAmmo, kEffectPeak},
        {"explode_s1", [] { return explosionSmall(1); }, kEffectPeak},
        {"explode_s2", [] { return explosionSmall(2); }, kEffectPeak},
        {"explode_b1", [] { return explosionBig(1); }, kEffectPeak},
        {"explode_b2", [] { return explosionBig(2); }, kEffectPeak},
        {"explode_head", headBurst, kEffectPeak},
    };
    // The lambda copies v, because make is called long after this loop has ended.
    for (int v = 1; v <= 10; ++v)
        t.push_back({numbered("zombie", v), [v] { return zombieGroan(v); }, kEffectPeak});
    for (int v = 1; v <= 5; ++v)
        t.push_back({numbered("zombie_die", v), [v] { return zombieDeath(v); }, kEffectPeak});
    t.push_back({"grenade_pin", grenadePin, kEffectPeak});
    t.push_back({"grenade_throw", grenadeThrow, kEffectPeak});
    t.push_back({"grenade_bounce", grenadeBounce, kEffectPeak});
    t.push_back({"grenade_explode", grenadeBlast, kEffectPeak});
    return t;
}

// The trim threshold meets the recipe's raw level, since the peak is set only afterwards.
Mono finished(const EffectSpec& spec) {
    Mono s = spec.make();
    trimTail(s, -50.0f, toSamples(0.01, kRate));
    normalisePeak(s, spec.peakDb);
    return s;
}

} // namespace

const std::vector<EffectSpec>& effectTable() {
    static const std::vector<EffectSpec> table = buildTable();
    return table;
}

// Finds the shot by name, so the table entry, this test and the one in writeEffects must be
// renamed together.
float shotLoudnessDb() {
    for (const EffectSpec& spec : effectTable())
        if (spec.name == "shotgun_shot") return shortTermLoudnessDb(finished(spec), kRate);
    return 0.0f;
}

void writeEffects(const std::filesystem::path& dir) {
    const std::vector<EffectSpec>& table = effectTable();
    const float shot = shotLoudnessDb();
    for (std::size_t i = 0; i < table.size(); ++i) {
        Mono s = finished(table[i]);
        // With the shot at -10 dB the limit is -11 dB, so an effect at -8 dB is 3 dB over and is
        // scaled down by 3 dB. Quieter effects are left alone, and one that is turned down ends
        // below its table peak.
        const float over = shortTermLoudnessDb(s, kRate) - (shot - kUnderTheShot);
        if (table[i].name != "shotgun_shot" && over > 0.0f) scale(s, dbToGain(-over));
        writeWav(dir / (table[i].name + ".wav"), s, int(kRate));
    }
}

} // namespace assetgen::audio::fx
