#!/usr/bin/python3
"""A loopback TCP proxy that cuts connections, for the uploader's tests.

    cutting_proxy.py <target port> <cut byte> once|always|never

Listens on a free port of 127.0.0.1, prints "PORT <n>" and forwards every
connection to 127.0.0.1:<target port>. A connection that has carried <cut
byte> bytes towards the target is closed at that byte: the first such
connection only ("once"), every one ("always"), or none ("never"). On
"count" from standard input it prints the bytes forwarded towards the
target so far and the connections cut; on "quit" it ends.
"""

import socket
import sys
import threading

lock = threading.Lock()
state = {"forwarded": 0, "cuts": 0}


def pipe(source, sink, budget):
    """Copies until EOF; with a budget, closes both when it is spent."""
    try:
        while True:
            limit = 65536 if budget is None else min(65536, budget["left"])
            if limit == 0:
                with lock:
                    state["cuts"] += 1
                break
            data = source.recv(limit)
            if not data:
                break
            sink.sendall(data)
            if budget is not None:
                budget["left"] -= len(data)
                with lock:
                    state["forwarded"] += len(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        end.close()


def serve(listener, target, cut, mode):
    cut_once = {"done": False}
    while True:
        client, _ = listener.accept()
        upstream = socket.create_connection(("127.0.0.1", target))
        with lock:
            cuts = mode == "always" or (mode == "once" and not cut_once["done"])
            if mode == "once":
                cut_once["done"] = True
        budget = {"left": cut if cuts else 1 << 62}
        threading.Thread(target=pipe, args=(client, upstream, budget), daemon=True).start()
        threading.Thread(target=pipe, args=(upstream, client, None), daemon=True).start()


def main():
    target, cut, mode = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(64)
    print("PORT %d" % listener.getsockname()[1], flush=True)
    threading.Thread(target=serve, args=(listener, target, cut, mode), daemon=True).start()
    for line in sys.stdin:
        if line.strip() == "count":
            with lock:
                print("COUNT %d %d" % (state["forwarded"], state["cuts"]), flush=True)
        elif line.strip() == "quit":
            break


if __name__ == "__main__":
    main()
