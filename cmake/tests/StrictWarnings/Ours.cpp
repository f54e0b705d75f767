#include <Warnings.h>

struct Counter {
  int count = 0;
  void set(int count);
};

// Each definition trips one of the added warnings, in the order the test expects.
void Counter::set(int count) { this->count = count; }
int narrowed(long value) { return value; }
unsigned long unsignedOf(int value) { return value; }
int castCStyle(double value) { return (int)value; }
