#pragma once
// How much of a side the contacts along it cover. Each contact gives its extent along the side (start and end, as the
// host's contact data or a neighbour table's columns give them); the extents are clipped to the side, from 0 to its
// length, and joined, so that a stretch two contacts share counts once and overlapping supports cannot hide a gap.
// An extent that ends before it starts covers nothing.

#include <vector>

struct KessaSpan {
  double from = 0.0;
  double to = 0.0;
};

double KessaCoveredLength(std::vector<KessaSpan> spans, double length);
