#pragma once
// The platform side's classes, whose static methods the game calls by name: set into AppConfig at launch,
// and the names a host registers its own methods under.

inline constexpr const char* kAppClassName = "com/kestrune/gravefield/samsung/GraveField";
inline constexpr const char* kAdMobHelperClassName = "com/kestrune/gravefield/samsung/AdMobHelper";
