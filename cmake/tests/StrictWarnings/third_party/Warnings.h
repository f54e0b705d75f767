/*
 * Inline functions with a shadowing parameter, two implicit conversions and a C-style cast.
 */
#pragma once

struct ThirdPartyCounter {
  int count = 0;
  void set(int count) { this->count = count; }
};

inline int thirdPartyNarrowed(long value) { return value; }
inline unsigned long thirdPartyUnsigned(int value) { return value; }
inline int thirdPartyCast(double value) { return (int)value; }
