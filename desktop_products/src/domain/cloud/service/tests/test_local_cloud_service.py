"""The local cloud service: its files, its endpoints and the process that
`./project.sh app` starts.

    QUARN_S3RVER_MODULES=<node_modules> python3 -m unittest test_local_cloud_service
"""

import json
import os
import socket
import ssl
import stat
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
SERVICE = os.path.join(HERE, "..", "local_cloud_service.py")
sys.path.insert(0, os.path.join(HERE, ".."))
import cloud_endpoints  # noqa: E402
import local_cloud_service  # noqa: E402

MODULES = os.environ.get("QUARN_S3RVER_MODULES", "")


def run(*arguments):
    return subprocess.run([sys.executable, SERVICE, *arguments], capture_output=True, text=True,
                          timeout=120)


def private_files(root):
    """Every file and folder under root that others may read, write or enter."""
    loose = []
    for folder, folders, files in os.walk(root):
        for name in folders + files:
            path = os.path.join(folder, name)
            if stat.S_IMODE(os.stat(path).st_mode) & 0o077:
                loose.append(path)
    return loose


class Endpoints(unittest.TestCase):
    """The shared endpoints, without HTTP."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        path = lambda name: os.path.join(self.folder.name, name)  # noqa: E731
        self.accounts = cloud_endpoints.Accounts(path("accounts.json"))
        self.accounts.add("pilot@example.org", "s3cret pass")
        self.tokens = cloud_endpoints.Tokens(path("tokens.json"))
        self.endpoints = cloud_endpoints.CloudEndpoints(self.accounts, self.tokens,
                                                        events_path=path("events.jsonl"))

    def tearDown(self):
        self.folder.cleanup()

    def token(self, **fields):
        status, data = self.endpoints.token_answer(list(fields.items()))
        return status, data

    def get(self, path, token):
        return self.endpoints.answer("GET", path, {"Authorization": "Bearer " + token}, b"", [])

    def test_password_grant_takes_only_the_right_password(self):
        cases = [("pilot@example.org", "s3cret pass", 200),
                 ("pilot@example.org", "s3cret pas", 400),
                 ("pilot@example.org", "", 400),
                 ("other@example.org", "s3cret pass", 400),
                 ("pilot@example.org", None, 400)]
        for username, password, expected in cases:
            fields = {"grant_type": "password", "username": username}
            if password is not None:
                fields["password"] = password
            status, data = self.token(**fields)
            self.assertEqual(status, expected, (username, password))
            if expected == 400:
                self.assertEqual(data, {"error": "invalid_grant"})
            else:
                self.assertEqual(data["expires_in"], cloud_endpoints.ACCESS_LIFETIME)
                header = data["access_token"].split(".")[0]
                self.assertEqual(json.loads(cloud_endpoints.base64.urlsafe_b64decode(
                    header + "=" * (-len(header) % 4)))["typ"], "JWT")

    def test_a_refresh_token_works_once_and_its_pair_reads_the_account(self):
        _, first = self.token(grant_type="password", username="pilot@example.org",
                              password="s3cret pass")
        status, second = self.token(grant_type="refresh_token",
                                    refresh_token=first["refresh_token"])
        self.assertEqual(status, 200)
        self.assertEqual(self.token(grant_type="refresh_token",
                                    refresh_token=first["refresh_token"])[0], 400)
        status, body = self.get(cloud_endpoints.USER_PATH, second["access_token"])
        self.assertEqual(status, 200)
        record = json.loads(body)
        self.assertEqual(record["email"], "pilot@example.org")
        self.assertTrue(record["is_confirmed"])
        self.assertIn("uuid", record)

    def test_expired_unknown_and_missing_tokens_are_refused(self):
        self.tokens.expires_in = 1
        _, pair = self.token(grant_type="password", username="pilot@example.org",
                             password="s3cret pass")
        self.assertEqual(self.get(cloud_endpoints.USER_PATH, pair["access_token"])[0], 200)
        time.sleep(1.2)
        for token in (pair["access_token"], "made.up.token", ""):
            self.assertEqual(self.get(cloud_endpoints.USER_PATH, token)[0], 401, token)
            self.assertEqual(self.get("/rest/license_manager/v4/product_release/q/latest/",
                                      token)[0], 401)

    def test_analytics_events_are_kept_in_order_and_bad_batches_refused(self):
        _, pair = self.token(grant_type="password", username="pilot@example.org",
                             password="s3cret pass")
        headers = {"Authorization": "Bearer " + pair["access_token"]}
        batches = [(b'[{"event": "a"}, {"event": "b"}]', 200), (b"[]", 200),
                   (b'{"event": "c"}', 400), (b"not json", 400), (b'[{"event": "d"}]', 200)]
        for body, expected in batches:
            status, _ = self.endpoints.answer("POST", cloud_endpoints.ANALYTICS_PATH, headers,
                                              body, [])
            self.assertEqual(status, expected, body)
        with open(os.path.join(self.folder.name, "events.jsonl")) as kept:
            self.assertEqual([json.loads(line)["event"] for line in kept], ["a", "b", "d"])

    def test_secrets_are_stored_as_digests_in_owner_only_files(self):
        _, pair = self.token(grant_type="password", username="pilot@example.org",
                             password="s3cret pass")
        for name in ("accounts.json", "tokens.json"):
            with open(os.path.join(self.folder.name, name)) as stored:
                text = stored.read()
            for secret in ("s3cret pass", pair["access_token"], pair["refresh_token"]):
                self.assertNotIn(secret, text)
        self.assertEqual(private_files(self.folder.name), [])

    def test_tokens_survive_a_restart(self):
        _, pair = self.token(grant_type="password", username="pilot@example.org",
                             password="s3cret pass")
        again = cloud_endpoints.CloudEndpoints(
            cloud_endpoints.Accounts(os.path.join(self.folder.name, "accounts.json")),
            cloud_endpoints.Tokens(os.path.join(self.folder.name, "tokens.json")))
        status, _ = again.answer("GET", cloud_endpoints.USER_PATH,
                                 {"Authorization": "Bearer " + pair["access_token"]}, b"", [])
        self.assertEqual(status, 200)
        status, _ = again.token_answer([("grant_type", "refresh_token"),
                                        ("refresh_token", pair["refresh_token"])])
        self.assertEqual(status, 200)

    def test_shares_belong_to_their_account(self):
        shares = cloud_endpoints.Shares(os.path.join(self.folder.name, "shares.json"),
                                        local_cloud_service.S3_PEER)
        status, created = shares.create("pilot@example.org", {"name": "Brighton",
                                                              "desktop_id": "p-1"})
        self.assertEqual(status, 201)
        self.assertEqual(created["status"], "In progress")
        keys = created["multipart_credentials"]["keys"]
        self.assertEqual(sorted(keys), ["dsm", "ndvi", "ortho"])
        self.assertNotIn("pilot", keys["ortho"])
        self.assertEqual(shares.finalize("someone@else.org", created["id"], {})[0], 404)
        status, done = shares.finalize("pilot@example.org", created["id"],
                                       {"layer_uuid_ortho": "u-1", "layer_name_ortho": "Ortho"})
        self.assertEqual((status, done["status"], done["layer_uuid_ortho"]),
                         (200, "Processed", "u-1"))
        self.assertNotIn("multipart_credentials", done)
        query = "desktop_id=p-1&status=Processed&status=In+progress"
        self.assertEqual([r["id"] for r in shares.history("pilot@example.org", query)[1]],
                         [created["id"]])
        self.assertEqual(shares.history("someone@else.org", query)[1], [])
        self.assertEqual(shares.create("pilot@example.org", {"name": "no desktop id"})[0], 400)
        self.assertEqual(done["links"],
                         {"private_link": "", "readable_link": "", "writable_link": ""})

    def test_each_link_of_a_finalized_share_shows_it_with_its_own_access(self):
        shares = cloud_endpoints.Shares(None, local_cloud_service.S3_PEER,
                                        link_base="https://127.0.0.1:8443")
        endpoints = cloud_endpoints.CloudEndpoints(self.accounts, self.tokens, shares=shares)
        owner = "pilot@example.org"
        kept = shares.create(owner, {"name": "Brighton", "desktop_id": "p-1"})[1]
        self.assertEqual(set(kept["links"].values()), {""})
        links = shares.finalize(owner, kept["id"], {"layer_name_ortho": "Orthomosaic",
                                                    "layer_name_dsm": "Elevation"})[1]["links"]
        self.assertEqual(len(set(links.values())), 3)
        pages = {}
        for field, link in links.items():
            self.assertTrue(link.startswith("https://127.0.0.1:8443/shared/"), link)
            status, body = endpoints.answer("GET", urllib.parse.urlsplit(link).path, {}, b"", [])
            self.assertEqual(status, 200, field)
            pages[field] = json.loads(body)
        self.assertEqual({field: page["access"] for field, page in pages.items()},
                         {"private_link": "owner", "readable_link": "view",
                          "writable_link": "edit"})
        self.assertEqual(pages["readable_link"]["layers"],
                         {"ortho": "Orthomosaic", "dsm": "Elevation"})
        self.assertEqual(pages["readable_link"]["name"], "Brighton")
        # A cancelled share hands out no link, and a made-up token shows nothing.
        cancelled = shares.create(owner, {"name": "Harbour", "desktop_id": "p-2"})[1]
        shares.cancel(owner, cancelled["id"])
        self.assertEqual(set(cancelled["links"].values()), {""})
        for path in ("/shared/%s/" % ("A" * 32), "/shared/../", "/shared/"):
            self.assertEqual(endpoints.answer("GET", path, {}, b"", [])[0], 404, path)


@unittest.skipUnless(os.path.isdir(MODULES), "QUARN_S3RVER_MODULES names no s3rver")
class Service(unittest.TestCase):
    """The service as `./project.sh app` runs it."""

    @classmethod
    def setUpClass(cls):
        cls.temporary = tempfile.TemporaryDirectory()
        cls.root = os.path.join(cls.temporary.name, "local-cloud")
        cls.first = run("setup", cls.root)
        cls.folder = local_cloud_service.Folder(cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.temporary.cleanup()

    def start(self):
        process = subprocess.Popen([sys.executable, SERVICE, "serve", self.root, MODULES],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.stop, process)
        line = process.stdout.readline().strip()
        if line != "READY":
            process.kill()
            process.wait(20)
            self.fail("the service did not start: " + process.stderr.read())
        return process

    @staticmethod
    def stop(process):
        if process.poll() is None:
            process.terminate()
        process.wait(20)
        process.stdout.close()
        process.stderr.close()

    def request(self, path, data=None, token=None, method=None, port=None):
        context = ssl.create_default_context(cafile=self.folder.authority)
        headers = {"Authorization": "Bearer " + token} if token else {}
        if isinstance(data, dict):
            data = urllib.parse.urlencode(data).encode()
            headers["Content-Type"] = "application/x-www-form-urlencoded"
        port = port or self.folder.ports()[0]
        request = urllib.request.Request("https://127.0.0.1:%d%s" % (port, path), data=data,
                                         headers=headers, method=method)
        try:
            with urllib.request.urlopen(request, context=context, timeout=20) as reply:
                return reply.status, json.loads(reply.read() or b"null")
        except urllib.error.HTTPError as error:
            return error.code, json.loads(error.read() or b"null")

    def password(self):
        with open(os.path.join(self.folder.passwords, local_cloud_service.FIRST_ACCOUNT)) as f:
            return f.read().strip()

    def sign_in(self, password):
        return self.request(cloud_endpoints.TOKEN_PATH, {
            "grant_type": "password", "username": local_cloud_service.FIRST_ACCOUNT,
            "password": password, "client_id": "quillon", "token_format": "jwt"})

    def test_setup_names_the_account_once_and_keeps_its_authority(self):
        self.assertEqual(self.first.returncode, 0, self.first.stderr)
        path = os.path.join(self.folder.passwords, local_cloud_service.FIRST_ACCOUNT)
        self.assertEqual(self.first.stdout.splitlines(), [
            "Local cloud service account: " + local_cloud_service.FIRST_ACCOUNT,
            "Its password is in %s (readable by you only)." % path])
        with open(self.folder.authority, "rb") as before:
            authority = before.read()
        again = run("setup", self.root)
        self.assertEqual((again.returncode, again.stdout), (0, ""))
        with open(self.folder.authority, "rb") as after:
            self.assertEqual(after.read(), authority)
        self.assertEqual(private_files(self.root), [])

    def test_added_accounts_sign_in_while_it_runs_and_wrong_passwords_do_not(self):
        self.start()
        added = run("add-account", self.root, "second@example.org")
        self.assertEqual(added.returncode, 0, added.stderr)
        with open(os.path.join(self.folder.passwords, "second@example.org")) as f:
            second = f.read().strip()
        status, _ = self.request(cloud_endpoints.TOKEN_PATH, {
            "grant_type": "password", "username": "second@example.org", "password": second})
        self.assertEqual(status, 200)
        self.assertEqual(self.sign_in(self.password() + "x"), (400, {"error": "invalid_grant"}))
        for refused in (["add-account", self.root, "second@example.org"],
                        ["add-account", self.root, "not an address"]):
            self.assertNotEqual(run(*refused).returncode, 0, refused)

    def test_signs_in_refreshes_and_keeps_no_secret_in_the_clear(self):
        self.start()
        password = self.password()
        status, pair = self.sign_in(password)
        self.assertEqual(status, 200)
        status, record = self.request(cloud_endpoints.USER_PATH, token=pair["access_token"])
        self.assertEqual((status, record["email"]), (200, local_cloud_service.FIRST_ACCOUNT))
        status, renewed = self.request(cloud_endpoints.TOKEN_PATH, {
            "grant_type": "refresh_token", "refresh_token": pair["refresh_token"]})
        self.assertEqual(status, 200)
        status, latest = self.request("/rest/license_manager/v4/product_release/q/latest/",
                                      token=renewed["access_token"])
        self.assertEqual(status, 200)
        self.assertIn("version", latest)
        secrets = [password, pair["access_token"], pair["refresh_token"],
                   renewed["access_token"], renewed["refresh_token"]]
        for name in ("service.log", "tokens.json", "accounts.json"):
            with open(os.path.join(self.root, name)) as stored:
                text = stored.read()
            for secret in secrets:
                self.assertNotIn(secret, text, name)
        with open(self.folder.log) as log:
            self.assertIn("POST /oauth2/token/ 200", log.read())
        self.assertEqual(private_files(self.root), [])

    def test_a_body_too_large_is_refused_unread(self):
        self.start()
        context = ssl.create_default_context(cafile=self.folder.authority)
        with socket.create_connection(("127.0.0.1", self.folder.ports()[0]), timeout=20) as raw:
            with context.wrap_socket(raw, server_hostname="127.0.0.1") as tls:
                tls.sendall(b"POST /logging_proxy/api/v3/mp-bulk/ HTTP/1.0\r\n"
                            b"Content-Length: 100000000\r\n\r\n[")
                self.assertTrue(tls.recv(100).startswith(b"HTTP/1.0 413"))

    def test_listens_on_loopback_only(self):
        self.start()
        service, s3 = self.folder.ports()
        others = set()
        try:
            for info in socket.getaddrinfo(socket.gethostname(), None, socket.AF_INET):
                others.add(info[4][0])
        except OSError:
            pass
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
            try:
                probe.connect(("192.0.2.1", 9))  # no packet is sent
                others.add(probe.getsockname()[0])
            except OSError:
                pass
        others = {address for address in others if not address.startswith("127.")}
        if not others:
            self.skipTest("this machine has no address besides loopback")
        for address in others:
            for port in (service, s3):
                with self.assertRaises(OSError, msg="%s:%d" % (address, port)):
                    socket.create_connection((address, port), timeout=2).close()

    def test_a_taken_port_ends_it_before_anything_runs(self):
        service, s3 = self.folder.ports()
        for port, name in ((service, "local cloud service"), (s3, "local S3 peer")):
            with socket.socket() as holder:
                holder.bind(("127.0.0.1", port))
                holder.listen()
                log = os.path.join(self.folder.s3, "s3rver.log")
                if os.path.exists(log):
                    os.remove(log)
                ended = subprocess.run([sys.executable, SERVICE, "serve", self.root, MODULES],
                                       capture_output=True, text=True, timeout=60)
                self.assertNotEqual(ended.returncode, 0)
                self.assertIn("Port 127.0.0.1:%d of the %s is taken" % (port, name), ended.stderr)
                self.assertNotIn("READY", ended.stdout)
                self.assertFalse(os.path.exists(log), "the S3 peer was started")

    def test_a_killed_service_leaves_no_s3_peer_behind(self):
        process = self.start()
        peers = [int(entry) for entry in os.listdir("/proc") if entry.isdigit()
                 and parent_of(int(entry)) == process.pid]
        self.assertEqual(len(peers), 1, "the service's children: %s" % peers)
        process.kill()
        process.wait(20)
        deadline = time.time() + 20
        while time.time() < deadline and is_running(peers[0]):
            time.sleep(0.05)
        self.assertFalse(is_running(peers[0]), "the S3 peer outlived the service")


def process_fields(pid):
    """State, parent, ... of /proc/<pid>/stat; None once the process is gone."""
    try:
        with open("/proc/%d/stat" % pid) as record:
            # the name in parentheses may hold spaces
            return record.read().rsplit(")", 1)[1].split()
    except (OSError, IndexError):
        return None


def parent_of(pid):
    fields = process_fields(pid)
    return int(fields[1]) if fields else None


def is_running(pid):
    fields = process_fields(pid)
    return fields is not None and fields[0] != "Z"


if __name__ == "__main__":
    unittest.main()
