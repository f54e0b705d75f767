#!/usr/bin/python3
"""Loopback tile server for tests and benchmarks.

Serves GET /<template>/<z>/<x>/<y>[.png][?query] as a 256 x 256 PNG of one
colour: the first three bytes of MD5("<template>/<z>/<x>/<y>"), so that a
test can tell which template and tile it sees. Every request line is
appended to the log file (one line: the request path with its query). Per
option, chosen tiles (given as "<template>/<z>/<x>/<y>") get an error status,
a delay, a redirect, a body of a given size, a head claiming a length the
body never has, or are accepted and never answered.

Listens on 127.0.0.1 only; prints "PORT <n>" on the first line of standard
output once it accepts connections.
"""

import argparse
import hashlib
import http.server
import re
import struct
import sys
import threading
import time
import zlib

TILE_PATH = re.compile(r"^/([A-Za-z0-9_-]+)/(\d+)/(\d+)/(\d+)(?:\.png)?$")
TILE_SIZE = 256


def tile_colour(name):
    return hashlib.md5(name.encode("ascii")).digest()[:3]


def png_of_colour(rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    row = b"\x00" + rgb * TILE_SIZE
    header = struct.pack(">IIBBBBB", TILE_SIZE, TILE_SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(row * TILE_SIZE)) + chunk(b"IEND", b""))


def parse_tile_options(values, with_value, convert=int):
    result = {}
    for value in values or []:
        if with_value:
            name, _, text = value.partition(":") if convert is str else value.rpartition(":")
            result[name] = convert(text)
        else:
            result[value] = True
    return result


class TileHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "TileTestServer"
    # Each answer leaves in one segment, at once: head and body split over
    # two writes would wait for the peer's delayed acknowledgement.
    wbufsize = -1
    disable_nagle_algorithm = True

    def log_message(self, format, *args):  # the request log replaces the default one
        pass

    def do_GET(self):
        server = self.server
        with server.log_lock:
            server.log.write(self.path + "\n")
            server.log.flush()
        path = self.path.split("?", 1)[0]
        match = TILE_PATH.match(path)
        if not match:
            self.answer(404, b"")
            return
        name = "/".join(match.groups())
        if name in server.hang:
            server.hanging.append(self.connection)  # keeps it open, unanswered
            self.close_connection = False
            threading.Event().wait()
        delay = server.delays.get(name, server.delay_all)
        if delay:
            time.sleep(delay / 1000.0)
        if name in server.errors:
            self.answer(server.errors[name], b"")
            return
        if name in server.redirects:
            self.send_response(302)
            self.send_header("Location", server.redirects[name].replace(
                "{port}", str(server.server_address[1])))
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if name in server.claimed_lengths:
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(server.claimed_lengths[name]))
            self.end_headers()
            self.wfile.write(png_of_colour(tile_colour(name)))
            self.close_connection = True
            return
        if name in server.body_sizes:
            self.answer(200, b"\0" * server.body_sizes[name], "image/png")
            return
        self.answer(200, png_of_colour(tile_colour(name)), "image/png")

    def answer(self, status, body, content_type="text/plain"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class TileServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A map drops the tiles it no longer shows by closing their
        # connections: not a fault of the server.
        if isinstance(sys.exc_info()[1], (ConnectionResetError, BrokenPipeError)):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0, help="0: any free port")
    parser.add_argument("--log", required=True, help="file the request paths are appended to")
    parser.add_argument("--error", action="append", metavar="TILE:STATUS",
                        help="answer this tile with this status")
    parser.add_argument("--delay", action="append", metavar="TILE:MS",
                        help="answer this tile after this many milliseconds")
    parser.add_argument("--delay-all", type=int, default=0, metavar="MS",
                        help="answer every other tile after this many milliseconds")
    parser.add_argument("--hang", action="append", metavar="TILE",
                        help="accept this tile's request and never answer it")
    parser.add_argument("--redirect", action="append", metavar="TILE:URL",
                        help="answer this tile with a redirect to this URL "
                        "({port} is this server's port)")
    parser.add_argument("--body-size", action="append", metavar="TILE:BYTES",
                        help="answer this tile with a body of this many bytes")
    parser.add_argument("--claim-length", action="append", metavar="TILE:BYTES",
                        help="answer this tile with this Content-Length, send a tile, and close")
    options = parser.parse_args()

    server = TileServer(("127.0.0.1", options.port), TileHandler)
    server.log = open(options.log, "a", encoding="utf-8")
    server.log_lock = threading.Lock()
    server.errors = parse_tile_options(options.error, True)
    server.delays = parse_tile_options(options.delay, True)
    server.delay_all = options.delay_all
    server.hang = parse_tile_options(options.hang, False)
    server.redirects = parse_tile_options(options.redirect, True, str)
    server.body_sizes = parse_tile_options(options.body_size, True)
    server.claimed_lengths = parse_tile_options(options.claim_length, True)
    server.hanging = []
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
