#!/usr/bin/env bash
# Rasterises the national flags the program carries from Debian's
# public-domain flag set (package iso-flags-svg, 4:3 artwork) to PNGs 512
# pixels wide under data/flags/. Run by hand; its output is committed.
#   apt-get install iso-flags-svg librsvg2-bin
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=/usr/share/iso-flags-svg/country-4x3
CODES="al dz ao ar am au at bs bh bd bb by be bo ba bw br bn bg kh ca ky cl cn co cr hr cy cz dk do ec eg sv ee et
fj fi fr ge de gh gr gt ae hn hk hu is in id ir iq ie il it jm jp jo kz ke kw la lv lb ly lt lu mw my mt mx md mn me
ma mz na np nl nz ni ng mk no om pk pa pg py pe ph pl pt pr qa ro ru rw ws sa rs sg sk si sb za kr es lk se ch tw tz
th to tt tn tr tc ug ua gb us uy uz vu ve vn zm zw"
mkdir -p data/flags
rm -f data/flags/*.png
for c in $CODES; do
  rsvg-convert -w 512 -o "data/flags/$c.png" "$SRC/$c.svg"
done
version=$(dpkg-query -W -f='${Version}' iso-flags-svg)
cat > data/flags/PROVENANCE <<TXT
Flags: Debian package iso-flags-svg $version (files country-4x3/<code>.svg),
public domain ("No copyright claimed"; dedication by Brett Roper, see
/usr/share/doc/iso-flags-svg/copyright). Rasterised with rsvg-convert
$(rsvg-convert --version | awk '{print $NF}') at 512 pixels wide by tools/make_flags.sh.
TXT
echo "$(ls data/flags/*.png | wc -l) flags written"
