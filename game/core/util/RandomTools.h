#pragma once
// The game's random draws. One seed (the host's) gives the same run on every machine.

class RandomTools {
 public:
  /// A whole number from min (included) to max (excluded); equal or reversed bounds give min.
  static int Range(int min, int max);
  /// A number from min to max, both included.
  static float Range(float min, float max);
};
