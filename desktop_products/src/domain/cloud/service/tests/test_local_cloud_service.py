"""The local cloud service: its files, its endpoints and the process that
`./project.sh app` starts.

    QUARN_S3RVER_MODULES=<node_modules> python3 -m unittest discover -p "test_*.py"

runs these and the tests of its parts (test_shares.py, test_s3_gate.py,
test_sigv4.py); the service's own tests sign S3 requests with curl.
"""

import concurrent.futures
import json
import os
import socket
import ssl
import stat
import subprocess
import sys
import tempfile
import threading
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
import shares as shares_module  # noqa: E402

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

    def test_requests_that_cannot_be_read_are_answered_400(self):
        shares = shares_module.Shares(None, local_cloud_service.S3_PEER)
        endpoints = cloud_endpoints.CloudEndpoints(self.accounts, self.tokens, shares=shares)
        _, pair = self.token(grant_type="password", username="pilot@example.org",
                             password="s3cret pass")
        headers = {"Authorization": "Bearer " + pair["access_token"]}
        deep = lambda depth: b'{"a":' * depth + b"1" + b"}" * depth  # noqa: E731
        shareables = cloud_endpoints.SHAREABLES_PATH
        cases = [("POST", cloud_endpoints.ANALYTICS_PATH, b"[" * 100000 + b"]" * 100000, 400),
                 ("POST", cloud_endpoints.ANALYTICS_PATH, b"[" * 64 + b"]" * 64, 200),
                 ("POST", cloud_endpoints.ANALYTICS_PATH, b"[" * 65 + b"]" * 65, 400),
                 ("POST", shareables, deep(100000), 400),
                 ("POST", shareables, b"\xff\xfe{}", 400),
                 ("PUT", shareables + "9" * 5000 + "/finalize/", b"{}", 400),
                 ("POST", shareables + "2147483648/cancel/", b"", 400),
                 ("POST", shareables + "2147483647/cancel/", b"", 404)]
        for method, path, body, expected in cases:
            with self.subTest((method, path[:40], body[:8])):
                status, reply = endpoints.answer(method, path, headers, body, [])
                self.assertEqual(status, expected, reply)

    def test_expired_tokens_leave_the_file_when_it_is_written(self):
        path = os.path.join(self.folder.name, "old-tokens.json")
        now = time.time()
        with open(path, "w") as out:
            json.dump({"access": {"ended": ["pilot", now - 60], "live": ["pilot", now + 600]},
                       "refresh": {"ended": ["pilot", now - 60], "live": ["pilot", now + 600]}},
                      out)
        cloud_endpoints.Tokens(path).issue("pilot")
        with open(path) as stored:
            kept = json.load(stored)
        for table in ("access", "refresh"):
            self.assertIn("live", kept[table])
            self.assertNotIn("ended", kept[table])
            self.assertEqual(len(kept[table]), 2, table)

    def test_shares_belong_to_their_account(self):
        shares = shares_module.Shares(os.path.join(self.folder.name, "shares.json"),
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
        shares = shares_module.Shares(None, local_cloud_service.S3_PEER,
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
        elif data is not None:
            headers["Content-Type"] = "application/json"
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

    def sign_in(self, password, email=local_cloud_service.FIRST_ACCOUNT):
        return self.request(cloud_endpoints.TOKEN_PATH, {
            "grant_type": "password", "username": email,
            "password": password, "client_id": "quillon", "token_format": "jwt"})

    def added_account(self, email):
        """The access token of a new account."""
        self.assertEqual(run("add-account", self.root, email).returncode, 0)
        with open(os.path.join(self.folder.passwords, email)) as f:
            status, pair = self.sign_in(f.read().strip(), email)
        self.assertEqual(status, 200)
        return pair["access_token"]

    def share(self, token, path=cloud_endpoints.SHAREABLES_PATH, body=None, method="POST"):
        return self.request(path, json.dumps(body or {}).encode(), token, method)

    def exchange(self, request, port=None):
        """The whole answer to raw request bytes, on a connection of its own."""
        context = ssl.create_default_context(cafile=self.folder.authority)
        port = port or self.folder.ports()[0]
        with socket.create_connection(("127.0.0.1", port), timeout=20) as raw:
            with context.wrap_socket(raw, server_hostname="127.0.0.1") as tls:
                tls.sendall(request)
                answer = b""
                while chunk := tls.recv(65536):
                    answer += chunk
        return answer

    def curl(self, method, key, credentials=None, upload=None):
        """The S3 peer's HTTP status for a request that curl signs with
        `credentials` (the create answer's), or unsigned."""
        url = "https://127.0.0.1:%d/%s" % (self.folder.ports()[1], key)
        config = ['url = "%s"' % url, "request = %s" % method,
                  'cacert = "%s"' % self.folder.authority, "silent", 'output = "/dev/null"',
                  'write-out = "%{http_code}"']
        if credentials:
            config += ['aws-sigv4 = "aws:amz:%s:s3"' % credentials["aws_region"],
                       'user = "%s:%s"' % (credentials["aws_access_key_id"],
                                           credentials["aws_secret_access_key"]),
                       'header = "x-amz-security-token: %s"' % credentials["aws_session_token"],
                       'header = "x-amz-content-sha256: UNSIGNED-PAYLOAD"']
        if upload:
            config.append('upload-file = "%s"' % upload)
        done = subprocess.run(["curl", "--config", "-"], input="\n".join(config) + "\n",
                              capture_output=True, text=True, timeout=60)
        return int(done.stdout or 0)

    def stored_object(self, bucket, key):
        with open(os.path.join(self.folder.s3, "data", bucket, key + "._S3rver_object"),
                  "rb") as stored:
            return stored.read()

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

    def test_an_idle_connection_holds_up_no_other_client(self):
        self.start()
        service, s3 = self.folder.ports()
        with socket.create_connection(("127.0.0.1", service), timeout=20), \
                socket.create_connection(("127.0.0.1", s3), timeout=20):
            # Neither connection says hello.
            self.assertEqual(self.sign_in(self.password())[0], 200)
            self.assertEqual(self.curl("GET", "quarn-local/any"), 403)

    def test_two_hundred_sign_ins_at_once_are_all_answered(self):
        self.start()
        password = self.password()
        start = threading.Barrier(200)

        def sign_in(_):
            start.wait(60)
            try:
                return self.sign_in(password)[0]
            except OSError as error:
                return repr(error)

        with concurrent.futures.ThreadPoolExecutor(200) as pool:
            statuses = list(pool.map(sign_in, range(200)))
        self.assertEqual(statuses, [200] * 200)

    def test_requests_that_cannot_be_read_are_answered_400_and_logged(self):
        self.start()
        token = self.sign_in(self.password())[1]["access_token"]
        bearer = ("Authorization: Bearer %s\r\n" % token).encode()
        deep = b'{"a":' * 100000 + b"1" + b"}" * 100000
        long_name = json.dumps({"desktop_id": "p-1", "name": "n" * (15 << 20)}).encode()
        cases = [("POST", cloud_endpoints.ANALYTICS_PATH, b"Content-Length: abc\r\n", b"[]"),
                 ("POST", cloud_endpoints.ANALYTICS_PATH, b"Content-Length: -1\r\n", b"[]"),
                 ("POST", cloud_endpoints.SHAREABLES_PATH, b"", deep),
                 ("PUT", cloud_endpoints.SHAREABLES_PATH + "7" * 5000 + "/finalize/", b"",
                  b"{}"),
                 ("POST", cloud_endpoints.SHAREABLES_PATH, b"", long_name)]
        for method, path, length, body in cases:
            with self.subTest((method, path[:40], length, body[:8])):
                head = b"%s %s HTTP/1.0\r\n" % (method.encode(), path.encode()) + bearer + \
                    (length or b"Content-Length: %d\r\n" % len(body))
                answer = self.exchange(head + b"\r\n" + body)
                self.assertTrue(answer.startswith(b"HTTP/1.0 400 "), answer[:80])
                with open(self.folder.log) as log:
                    self.assertIn(" %s %s 400\n" % (method, cloud_endpoints.loggable_path(path)),
                                  log.read())
        self.assertEqual(self.share(token, body={"desktop_id": "p-1", "name": "n" * 100})[0], 201)

    def test_a_share_links_secret_is_neither_stored_nor_logged(self):
        self.start()
        token = self.sign_in(self.password())[1]["access_token"]
        status, created = self.share(token, body={"name": "Brighton", "desktop_id": "p-9"})
        self.assertEqual(status, 201)
        markers = {"type": "FeatureCollection", "features": [
            {"type": "Feature", "properties": {"name": "Gate"},
             "geometry": {"type": "Point", "coordinates": [1.0, 2.0]}}]}
        status, done = self.share(token, "%s%d/finalize/" % (cloud_endpoints.SHAREABLES_PATH,
                                                            created["id"]),
                                  {"layer_uuid_ortho": "u-1", "layer_name_ortho": "Ortho",
                                   "annotations": markers}, "PUT")
        self.assertEqual(status, 200)
        link = done["links"]["readable_link"]
        status, page = self.request(urllib.parse.urlsplit(link).path)
        self.assertEqual((status, page["layers"], page["markers"]),
                         (200, {"ortho": "Ortho"}, ["Gate"]))
        secret = urllib.parse.urlsplit(link).path.split("/")[2]
        for name in ("service.log", "shares.json"):
            with open(os.path.join(self.root, name)) as stored:
                self.assertNotIn(secret, stored.read(), name)
        with open(self.folder.log) as log:
            self.assertIn(" GET /shared/* 200\n", log.read())

    def test_another_account_can_neither_list_read_nor_overwrite_a_shares_objects(self):
        self.start()
        first = self.sign_in(self.password())[1]["access_token"]
        second = self.added_account("second-%d@example.org" % os.getpid())
        own = self.share(first, body={"desktop_id": "p-a"})[1]["multipart_credentials"]
        other = self.share(second, body={"desktop_id": "p-b"})[1]["multipart_credentials"]
        bucket = own["bucket"]
        key = own["keys"]["ortho"]
        original = os.path.join(self.root, "..", "original.tif")
        forged = os.path.join(self.root, "..", "forged.tif")
        for path, text in ((original, b"the first account's layer"), (forged, b"forged")):
            with open(path, "wb") as out:
                out.write(text)
        self.assertEqual(self.curl("PUT", "%s/%s" % (bucket, key), own, original), 200)
        self.assertEqual(self.stored_object(bucket, key), b"the first account's layer")
        mixed = dict(other, aws_access_key_id=own["aws_access_key_id"])
        attempts = [("listing the bucket", "GET", bucket, other, None),
                    ("listing its folder", "GET", "%s?list-type=2&prefix=%s" % (
                        bucket, key.split("/")[0]), other, None),
                    ("reading the layer", "GET", "%s/%s" % (bucket, key), other, None),
                    ("overwriting the layer", "PUT", "%s/%s" % (bucket, key), other, forged),
                    ("deleting the layer", "DELETE", "%s/%s" % (bucket, key), other, None),
                    ("its key id with another secret", "PUT", "%s/%s" % (bucket, key), mixed,
                     forged),
                    ("unsigned listing", "GET", bucket, None, None),
                    ("unsigned reading", "GET", "%s/%s" % (bucket, key), None, None),
                    ("unsigned overwriting", "PUT", "%s/%s" % (bucket, key), None, forged)]
        for what, method, target, credentials, upload in attempts:
            with self.subTest(what):
                self.assertEqual(self.curl(method, target, credentials, upload), 403)
        self.assertEqual(self.stored_object(bucket, key), b"the first account's layer")
        # Its own credentials take it back, as a failed share does.
        self.assertEqual(self.curl("DELETE", "%s/%s" % (bucket, key), own), 204)
        self.assertFalse(os.path.exists(os.path.join(self.folder.s3, "data", bucket,
                                                     key + "._S3rver_object")))
        # Its own credentials end when the share does.
        number = self.share(first, cloud_endpoints.SHAREABLES_PATH + "?desktop_id=p-a",
                            method="GET")[1][0]["id"]
        self.assertEqual(self.share(first, "%s%d/finalize/" % (
            cloud_endpoints.SHAREABLES_PATH, number), method="PUT")[0], 200)
        self.assertEqual(self.curl("PUT", "%s/%s" % (bucket, key), own, forged), 403)

    def test_ten_accounts_added_at_once_are_all_kept(self):
        emails = ["crowd-%d-%d@example.org" % (os.getpid(), number) for number in range(10)]
        adding = [subprocess.Popen([sys.executable, SERVICE, "add-account", self.root, email],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                  for email in emails]
        for process in adding:
            _, errors = process.communicate(timeout=120)
            self.assertEqual(process.returncode, 0, errors)
        with open(self.folder.accounts) as stored:
            records = {entry["email"]: entry["record"] for entry in json.load(stored)}
        self.assertTrue(set(emails) <= set(records), sorted(set(emails) - set(records)))
        self.assertEqual(len({record["id"] for record in records.values()}), len(records))
        accounts = cloud_endpoints.Accounts(self.folder.accounts)
        for email in emails:
            with open(os.path.join(self.folder.passwords, email)) as f:
                self.assertTrue(accounts.check(email, f.read().strip()), email)

    def test_temporary_files_of_processes_that_are_gone_are_removed_at_start(self):
        gone = 2 ** 22 + 1  # above the kernel's largest pid
        left = [os.path.join(self.root, "tokens.json.%d.tmp" % gone),
                os.path.join(self.folder.passwords, "x@example.org.%d.tmp" % gone)]
        alive = os.path.join(self.root, "shares.json.%d.tmp" % os.getpid())
        for path in left + [alive]:
            cloud_endpoints.append_private(path, "partial")
        self.addCleanup(os.remove, alive)
        self.start()
        self.assertEqual([path for path in left if os.path.exists(path)], [])
        self.assertTrue(os.path.exists(alive))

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
                # Connections of earlier tests may still wait out their close there.
                holder.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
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
