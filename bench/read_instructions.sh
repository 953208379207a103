#!/bin/sh
# The instructions of one reading of the 120,000-entity DXF file and of its split into group
# pairs, counted by callgrind, which a busy machine does not change, and their ratio.
#   bench/read_instructions.sh build/bench/bench/DxfImport_bench
# (a release build of the benchmarks; valgrind installed). Each of the two is counted over its
# calls in the turns of BM_ReadDxfFile120kOverSplit; the first reading, made before the turns
# (which also readies the fonts that the texts are measured with), is left out.
set -eu
bench=${1:?the DxfImport_bench program}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
  --toggle-collect='*readWholeFile*' --toggle-collect='*splitGroups*' \
  --callgrind-out-file="$out/cg.out" "$bench" --benchmark_filter='^BM_ReadDxfFile120kOverSplit$' \
  >"$out/bench.log" 2>&1
callgrind_annotate --inclusive=yes --tree=calling "$out/cg.out" >"$out/annotated.txt" 2>/dev/null
# In the tree of calls, each function's line ("N (p%)  *  file:name [lib]") is followed by those
# of its callees ("N (p%)  >   file:callee (Kx) [lib]"). The counting starts inside each of the
# two, which leaves their own calls uncounted: the calls are those of the reading's
# Read_DXF_File and of the split's opening of the file.
perl -ne '
  if (/^\s*$/) { $in = ""; next }
  if (/^\s*([\d,]+).*\*\s.*(readWholeFile|splitGroups)\(/) { (my $n = $1) =~ tr/,//d; $in = $2; $cost{$in} = $n; next }
  if ($in eq "readWholeFile" && />.*Read_DXF_File\(\).*\((\d+)x\)/) { $count{$in} = $1 if $1 > ($count{$in} // 0) }
  if ($in eq "splitGroups" && />.*DXF_Stream::openFile.*\((\d+)x\)/) { $count{$in} = $1 if $1 > ($count{$in} // 0) }
  END {
    die "the benchmark made no reading or split\n" unless $count{readWholeFile} && $count{splitGroups};
    my $r = $cost{readWholeFile} / $count{readWholeFile};
    my $s = $cost{splitGroups} / $count{splitGroups};
    printf "reading %.1f M instructions (%d readings), split %.1f M (%d splits), ratio %.2f\n",
      $r / 1e6, $count{readWholeFile}, $s / 1e6, $count{splitGroups}, $r / $s;
  }' "$out/annotated.txt"
