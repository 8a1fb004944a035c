#!/usr/bin/python3
# A tree of small files for the copy benchmarks: 100 files of 1..4 KiB per
# folder, 30 folders per parent, all cut from one block of random bytes.
# Usage: bench/make_small_tree.py ROOT FILES
import os
import sys

root, n = sys.argv[1], int(sys.argv[2])
data = os.urandom(4096)
for i in range(n):
    d = os.path.join(root, "d%d" % (i // 3000), "e%d" % (i // 100))
    if i % 100 == 0:
        os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "f%d.dat" % (i % 100)), "wb") as f:
        f.write(data[: 1024 + (i * 37) % 3072])
