#pragma once
// The points of every report, named once: the score, the "+N" floating at the spot and the "+N" of a banner
// all come from these. The bonus tables (multi, chain, juggle) keep their points in their own rows.
namespace points {

inline constexpr int kKill = 10;                       // every zombie killed
inline constexpr int kHeadshot = 5;                    // on top of the kill
inline constexpr int kLegshot = 10;                    // on top of the kill
inline constexpr int kBack = 10;                       // a zombie walking away, besides its kill
inline constexpr int kRisingHead = 20;                 // only its head was out of the ground
inline constexpr int kJumpingInLanding = 25;           // a bombie shot as it lands
inline constexpr int kJumpingInAir = 50;               // a bombie shot in its jump
inline constexpr int kFallingLanding = 50;             // a falling zombie shot as it lands
inline constexpr int kFallingAir = 10;                 // a falling zombie shot in the air
inline constexpr int kHeadKilled = 20;                 // a severed head burst
inline constexpr int kHeadExplode = 5;                 // the burst's blast
inline constexpr int kHeadBowling = 50;                // a burst that counts as bowling
inline constexpr int kBlastKill = 25;                  // each kill of a head's burst
inline constexpr int kGrenadeDetonated = 50;           // a grenade burst in its first flight
inline constexpr int kItemCollected = 5;               // any item a pellet collects
inline constexpr int kCritical = 10;                   // a kill close to the player
inline constexpr int kFullSupplies = 10;               // an item of what the player has in full
inline constexpr int kBonusItems[] = {10, 25, 50, 75}; // the four bonus-point items
inline constexpr int kWaveCleared = 100;
inline constexpr int kCleanStage = 100;

} // namespace points
