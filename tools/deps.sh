#!/bin/sh
# Installs the Debian packages the build and the tests need, only those that are missing.
set -e
pkgs="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6sql6-sqlite
libgl-dev fonts-dejavu-core sqlite3 libbenchmark-dev xvfb xauth qt6-pdf-dev
gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-tools libxcb1-dev"
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
