"""The HTTPS server under the local cloud service, its S3 gate and the tests'
cloud server: one thread per connection, which makes the TLS handshake
itself within HANDSHAKE_SECONDS, so that a client that connects and never
says hello holds its own thread only, never the accepting one."""

import http.server
import ssl

HANDSHAKE_SECONDS = 10
# Connections the kernel queues before they are accepted: bursts of
# sign-ins or of upload parts arrive at once.
BACKLOG = 512


class TlsServer(http.server.ThreadingHTTPServer):
    request_queue_size = BACKLOG
    daemon_threads = True

    def __init__(self, address, handler, certificate, key):
        """Raises OSError when the address is taken."""
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        self.context.load_cert_chain(certificate, key)
        super().__init__(address, handler)

    def finish_request(self, request, client_address):
        # Runs in the connection's own thread.
        request.settimeout(HANDSHAKE_SECONDS)
        try:
            connection = self.context.wrap_socket(request, server_side=True)
        except OSError:  # no hello in time, a refused certificate, a closed connection
            request.close()
            return
        try:
            super().finish_request(connection, client_address)
        finally:
            connection.close()
