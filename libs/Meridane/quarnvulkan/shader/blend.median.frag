// The upper median of a few values (for an even count the larger of the two middle ones),
// by forgetful selection: only n / 2 + 2 values are held at a time; each round moves the
// lowest and the highest to the ends and drops them, then takes in the next value. With
// that many held, a dropped value always has too many values on one side of it to be the
// median, so the median is never dropped.

const int MAX_MEDIAN_VALUES = 15;

// `n` from 3 to MAX_MEDIAN_VALUES; values past n are not read.
float upperMedian(float values[MAX_MEDIAN_VALUES], int n) {
  float held[MAX_MEDIAN_VALUES];
  int low = 0;
  int high = n / 2 + 1;
  for (int i = 0; i <= high; ++i) held[i] = values[i];
  int next = high + 1;
  while (true) {
    for (int i = low + 1; i <= high; ++i) {
      if (held[i] < held[low]) {
        float t = held[i];
        held[i] = held[low];
        held[low] = t;
      }
    }
    for (int i = low + 1; i < high; ++i) {
      if (held[i] > held[high]) {
        float t = held[i];
        held[i] = held[high];
        held[high] = t;
      }
    }
    ++low;
    --high;
    if (next == n) break;
    held[++high] = values[next++];
  }
  // One value is left for an odd count, the two middle ones for an even count.
  return max(held[low], held[high]);
}
