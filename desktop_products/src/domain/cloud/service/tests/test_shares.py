"""The shares the local cloud service keeps: credentials of their own, link
secrets kept as digests, bounded texts and the markers a share brings."""

import json
import os
import sys
import tempfile
import time
import unittest
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import shares  # noqa: E402

S3 = {"region": "us-east-1", "bucket": "quarn-local"}
BASE = "https://127.0.0.1:8443"
OWNER = "pilot@example.org"
KEY = bytes(range(32))


def token_of(link):
    return urllib.parse.urlsplit(link).path.split("/")[2]


def geojson(*names):
    return {"type": "FeatureCollection", "features": [
        {"type": "Feature", "geometry": {"type": "Point", "coordinates": [500000.0, 4538757.0]},
         "properties": {"name": name, "color": "#40c4ff"}} for name in names]}


class Shares(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)
        self.path = os.path.join(self.folder.name, "shares.json")

    def kept(self):
        return shares.Shares(self.path, S3, link_base=BASE, key=KEY)

    def stored(self):
        with open(self.path) as source:
            return source.read()

    def shared(self, kept, name="Brighton", **finalized):
        created = kept.create(OWNER, {"name": name, "desktop_id": "p-1"})[1]
        status, done = kept.finalize(OWNER, created["id"], {"layer_name_ortho": "Ortho",
                                                            **finalized})
        self.assertEqual(status, 200, done)
        return created, done

    def test_each_share_has_credentials_of_its_own_for_its_own_keys(self):
        kept = self.kept()
        first = kept.create(OWNER, {"desktop_id": "p-1"})[1]["multipart_credentials"]
        second = kept.create("other@example.org", {"desktop_id": "p-2"})[1]["multipart_credentials"]
        for field in ("aws_access_key_id", "aws_secret_access_key", "aws_session_token"):
            self.assertNotEqual(first[field], second[field], field)
        grant = kept.s3_grant(first["aws_access_key_id"])
        self.assertEqual((grant.secret, grant.token, grant.bucket),
                         (first["aws_secret_access_key"], first["aws_session_token"],
                          "quarn-local"))
        self.assertEqual(grant.keys, frozenset(first["keys"].values()))
        self.assertTrue(grant.keys.isdisjoint(second["keys"].values()))
        self.assertGreater(grant.expires, time.time())
        self.assertIsNone(kept.s3_grant("LQNOBODY"))
        # The file names the key ids, never what signs with them.
        text = self.stored()
        for secret in (first["aws_secret_access_key"], first["aws_session_token"]):
            self.assertNotIn(secret, text)
        # A restarted service knows the credentials still.
        self.assertEqual(self.kept().s3_grant(first["aws_access_key_id"]), grant)

    def test_credentials_end_with_their_share(self):
        kept = self.kept()
        finalized = kept.create(OWNER, {"desktop_id": "p-1"})[1]
        cancelled = kept.create(OWNER, {"desktop_id": "p-1"})[1]
        kept.finalize(OWNER, finalized["id"], {})
        kept.cancel(OWNER, cancelled["id"])
        for created in (finalized, cancelled):
            grant = kept.s3_grant(created["multipart_credentials"]["aws_access_key_id"])
            self.assertLessEqual(grant.expires, time.time())

    def test_links_are_kept_as_digests_and_open_after_a_restart(self):
        _, done = self.shared(self.kept())
        tokens = [token_of(link) for link in done["links"].values()]
        self.assertEqual(len(set(tokens)), 3)
        text = self.stored()
        for token in tokens:
            self.assertNotIn(token, text)
        again = self.kept()
        for field, access in (("private_link", "owner"), ("readable_link", "view"),
                              ("writable_link", "edit")):
            status, page = again.page(token_of(done["links"][field]))
            self.assertEqual((status, page["access"]), (200, access), field)
        history = again.history(OWNER, "desktop_id=p-1&status=Processed")[1]
        self.assertEqual(history[0]["links"], done["links"])

    def test_a_file_with_clear_link_tokens_is_converted_and_its_links_still_open(self):
        old_tokens = {"private_link": "P" * 32, "readable_link": "R" * 32,
                      "writable_link": "W" * 32}
        record = {"id": 1, "cloud_id": "c-1", "status": "Processed", "name": "Old",
                  "desktop_id": "p-1", "upload_time": "2026-01-02T03:04:05.000000Z",
                  "layer_name_ortho": "Ortho",
                  "links": {field: "%s/shared/%s/" % (BASE, token)
                            for field, token in old_tokens.items()}}
        access = {"private_link": "owner", "readable_link": "view", "writable_link": "edit"}
        with open(self.path, "w") as out:
            json.dump([{"owner": OWNER, "record": record, "keys": {},
                        "pages": {old_tokens[field]: access[field] for field in access}}], out)
        kept = self.kept()
        text = self.stored()
        for field, token in old_tokens.items():
            self.assertNotIn(token, text)
            self.assertEqual(kept.page(token)[1]["access"], access[field], field)
        links = kept.history(OWNER, "desktop_id=p-1&status=Processed")[1][0]["links"]
        for field, link in links.items():
            self.assertEqual(self.kept().page(token_of(link))[1]["access"], access[field], field)

    def test_texts_are_bounded_as_the_client_bounds_them(self):
        kept = self.kept()
        cases = [({"name": "n" * 100}, 201), ({"name": "n" * 101}, 400),
                 ({"name": "n" * (15 << 20)}, 400), ({"name": 7}, 400),
                 ({"product_name": "p" * 1001}, 400), ({"coordinate_system": "W" * 100001}, 400)]
        for fields, expected in cases:
            with self.subTest(sorted(fields)):
                status, answer = kept.create(OWNER, {"desktop_id": "p-1", **fields})
                self.assertEqual(status, expected, answer)
        created = kept.create(OWNER, {"desktop_id": "p-1"})[1]
        for body in ({"layer_name_dsm": "d" * 1001}, {"annotations": [1, 2]}):
            self.assertEqual(kept.finalize(OWNER, created["id"], body)[0], 400, sorted(body))
        self.assertEqual(kept.page(token_of(kept.finalize(OWNER, created["id"], {})[1]["links"]
                                            ["private_link"]))[0], 200)

    def test_the_page_names_the_markers_a_share_brought(self):
        kept = self.kept()
        _, with_markers = self.shared(kept, annotations=geojson("Gate", "Pump"))
        _, without = self.shared(kept, name="Harbour")
        page = kept.page(token_of(with_markers["links"]["readable_link"]))[1]
        self.assertEqual(page["markers"], ["Gate", "Pump"])
        self.assertEqual(page["layers"], {"ortho": "Ortho"})
        self.assertEqual(kept.page(token_of(without["links"]["readable_link"]))[1]["markers"], [])
        # The markers themselves are kept with the share.
        stored = json.loads(self.stored())
        self.assertEqual(stored[0]["annotations"], geojson("Gate", "Pump"))


if __name__ == "__main__":
    unittest.main()
